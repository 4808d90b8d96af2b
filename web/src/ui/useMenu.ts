// Every menu of the app: a button with a menu of items. Arrow keys, Home and End move between
// the enabled items; the focus goes into the menu as it opens and back to its button as it
// closes by key; Escape (through the escape layer) and Tab close it, and so do a pointer press
// outside it or the focus leaving it. `useMenu` holds the open state; `useMenuPanel` serves a
// menu whose owner mounts it only while open, beside its button in one wrapper.
import {
  type KeyboardEvent,
  type RefObject,
  useCallback,
  useEffect,
  useRef,
  useState,
} from "react";
import { useDismiss } from "./useDismiss";

const itemSelector = '[role="menuitem"], [role="menuitemcheckbox"], [role="menuitemradio"]';

function enabledItems(menu: HTMLElement | null): HTMLElement[] {
  return [...(menu?.querySelectorAll<HTMLButtonElement>(itemSelector) ?? [])].filter(
    (item) => !item.disabled,
  );
}

function focusEnd(menu: HTMLElement | null, at: "first" | "last"): void {
  const enabled = enabledItems(menu);
  (at === "last" ? enabled.at(-1) : enabled[0])?.focus();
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

/** The button a menu belongs to: the menu button in its wrapper, else the wrapper's first other. */
export function menuButtonOf(menu: Element): HTMLElement | null {
  const others = [...(menu.parentElement?.querySelectorAll<HTMLElement>("button") ?? [])].filter(
    (button) => !menu.contains(button),
  );
  return (
    others.find((button) => button.getAttribute("aria-haspopup") === "menu") ?? others[0] ?? null
  );
}

interface MenuBehaviour {
  open: boolean;
  /** Closes; `refocus` gives the focus back to the button. */
  close: (refocus: boolean) => void;
  menu: RefObject<HTMLDivElement | null>;
  tabCloses: boolean;
}

/**
 * What every open menu does, whoever holds its open state. `wrapper` is for the element that
 * holds the button and the menu: presses and focus inside keep the menu open.
 */
function useMenuBehaviour<T extends HTMLElement>({ open, close, menu, tabCloses }: MenuBehaviour) {
  const wrapper = useDismiss<T>(open, (by) => close(by === "escape"));

  const onMenuKeyDown = (event: KeyboardEvent) => {
    if (moveMenuFocus(menu.current, event.key)) {
      event.preventDefault();
      return;
    }
    if (event.key === "Tab" && tabCloses) {
      close(true);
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

  return { wrapper, onMenuKeyDown, onMenuBlur, choose };
}

export type MenuOptions = {
  /** False lets Tab leave the menu as on any page; the owner closes it as the focus goes. */
  tabCloses?: boolean;
  /** The menu's button when its owner holds the ref. */
  button?: RefObject<HTMLButtonElement | null>;
};

export function useMenu({ tabCloses = true, button: buttonRef }: MenuOptions = {}) {
  const [open, setOpen] = useState(false);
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
    if (open) focusEnd(menu.current, at);
    setOpen(true);
  };

  useEffect(() => {
    if (open) focusEnd(menu.current, focusOnOpen.current);
  }, [open]);

  const behaviour = useMenuBehaviour<HTMLDivElement>({ open, close, menu, tabCloses });

  const onButtonKeyDown = (event: KeyboardEvent) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      openMenu(event.key === "ArrowUp" ? "last" : "first");
    }
  };

  return {
    open,
    /** Opens with the focus on the first or the last enabled item. */
    openMenu,
    /** Closes; `refocus` gives the focus back to the button. */
    close,
    button,
    menu,
    toggle: () => (open ? close(false) : openMenu()),
    onButtonKeyDown,
    ...behaviour,
  };
}

/**
 * A menu its owner mounts only while open, beside its button in one wrapper (a row and its
 * "…" button): `onClose` unmounts it. Focuses the first item on mount.
 */
export function useMenuPanel(onClose: () => void) {
  const menu = useRef<HTMLDivElement | null>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const close = useCallback((refocus: boolean) => {
    const button = menu.current ? menuButtonOf(menu.current) : null;
    closeRef.current();
    if (refocus) button?.focus();
  }, []);

  const behaviour = useMenuBehaviour<HTMLElement>({ open: true, close, menu, tabCloses: true });
  const { wrapper } = behaviour;
  useEffect(() => {
    // The owner renders the wrapper (the row with its "…" button); the menu sits inside it.
    wrapper.current = menu.current?.parentElement ?? menu.current;
    focusEnd(menu.current, "first");
  }, [wrapper]);
  return { menu, close, ...behaviour };
}
