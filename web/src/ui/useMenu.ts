// A button with a menu of items: keyboard moves between enabled items, Escape and Tab close
// and give the focus back to the button, a press outside or focus leaving closes it. A menu whose
// owner holds its open state moves its focus with `moveMenuFocus` alone.
import {
  type KeyboardEvent,
  type RefObject,
  useCallback,
  useEffect,
  useRef,
  useState,
} from "react";

function enabledItems(menu: HTMLElement | null): HTMLElement[] {
  return [...(menu?.querySelectorAll<HTMLButtonElement>('[role="menuitem"]') ?? [])].filter(
    (item) => !item.disabled,
  );
}

/**
 * Moves the focus among a menu's enabled items for ArrowDown, ArrowUp (from outside the items:
 * the last), Home and End, wrapping at either end. False for any other key, which it leaves alone.
 */
export function moveMenuFocus(menu: HTMLElement | null, key: string): boolean {
  const enabled = enabledItems(menu);
  const active = document.activeElement;
  const at = active instanceof HTMLElement ? enabled.indexOf(active) : -1;
  const targets: Record<string, number> = {
    ArrowDown: at + 1,
    ArrowUp: at < 0 ? -1 : at - 1,
    Home: 0,
    End: -1,
  };
  const to = targets[key];
  if (to === undefined) return false;
  enabled[(to + enabled.length) % enabled.length]?.focus();
  return true;
}

export type MenuOptions = {
  /** False lets Tab leave the menu as on any page; the owner closes it as the focus goes. */
  tabCloses?: boolean;
  /** The menu's button when its owner holds the ref. */
  button?: RefObject<HTMLButtonElement | null>;
};

export function useMenu({ tabCloses = true, button: buttonRef }: MenuOptions = {}) {
  const [open, setOpen] = useState(false);
  const wrapper = useRef<HTMLDivElement>(null);
  const ownButton = useRef<HTMLButtonElement>(null);
  const button = buttonRef ?? ownButton;
  const menu = useRef<HTMLDivElement>(null);
  // Which end to focus once the menu has rendered.
  const focusOnOpen = useRef<"first" | "last">("first");

  const close = useCallback(
    (refocus: boolean) => {
      setOpen(false);
      if (refocus) button.current?.focus();
    },
    [button],
  );

  const openMenu = (at: "first" | "last" = "first") => {
    focusOnOpen.current = at;
    // Already open (the focus went back to the button): no render comes to move it.
    if (open) {
      const enabled = enabledItems(menu.current);
      (at === "last" ? enabled.at(-1) : enabled[0])?.focus();
    }
    setOpen(true);
  };

  useEffect(() => {
    if (!open) return;
    const enabled = enabledItems(menu.current);
    (focusOnOpen.current === "last" ? enabled.at(-1) : enabled[0])?.focus();
    const onPress = (event: PointerEvent) => {
      if (event.target instanceof Node && !wrapper.current?.contains(event.target)) close(false);
    };
    document.addEventListener("pointerdown", onPress);
    return () => document.removeEventListener("pointerdown", onPress);
  }, [open, close]);

  const onButtonKeyDown = (event: KeyboardEvent) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      openMenu(event.key === "ArrowUp" ? "last" : "first");
    }
  };

  const onMenuKeyDown = (event: KeyboardEvent) => {
    if (moveMenuFocus(menu.current, event.key)) {
      event.preventDefault();
      return;
    }
    if (event.key === "Escape" || (event.key === "Tab" && tabCloses)) {
      close(true);
      // The menu closes alone: no dialog or panel under it hears this key.
      event.stopPropagation();
      event.preventDefault();
    }
  };

  const onMenuBlur = (event: { relatedTarget: EventTarget | null }) => {
    if (event.relatedTarget instanceof Node && wrapper.current?.contains(event.relatedTarget)) {
      return;
    }
    if (event.relatedTarget !== null) close(false);
  };

  /** Closes, gives the focus back to the button, then runs the item's action. */
  const choose = (action: () => void) => () => {
    close(true);
    action();
  };

  return {
    open,
    /** Opens with the focus on the first or the last enabled item. */
    openMenu,
    /** Closes; `refocus` gives the focus back to the button. */
    close,
    wrapper,
    button,
    menu,
    toggle: () => (open ? close(false) : openMenu()),
    onButtonKeyDown,
    onMenuKeyDown,
    onMenuBlur,
    choose,
  };
}
