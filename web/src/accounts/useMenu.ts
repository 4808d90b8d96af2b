// A button with a menu of items: keyboard moves between enabled items, Escape and Tab close
// and give the focus back to the button, a press outside or focus leaving closes it.
import { type KeyboardEvent, useCallback, useEffect, useRef, useState } from "react";

function enabledItems(menu: HTMLElement | null): HTMLElement[] {
  return [...(menu?.querySelectorAll<HTMLButtonElement>('[role="menuitem"]') ?? [])].filter(
    (item) => !item.disabled,
  );
}

export function useMenu() {
  const [open, setOpen] = useState(false);
  const wrapper = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  // Which end to focus once the menu has rendered.
  const focusOnOpen = useRef<"first" | "last">("first");

  const close = useCallback((refocus: boolean) => {
    setOpen(false);
    if (refocus) button.current?.focus();
  }, []);

  const openMenu = (at: "first" | "last" = "first") => {
    focusOnOpen.current = at;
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
    const enabled = enabledItems(menu.current);
    const active = document.activeElement;
    const at = active instanceof HTMLElement ? enabled.indexOf(active) : -1;
    const move = (index: number) => enabled[(index + enabled.length) % enabled.length]?.focus();
    switch (event.key) {
      case "ArrowDown":
        move(at + 1);
        break;
      case "ArrowUp":
        move(at < 0 ? -1 : at - 1);
        break;
      case "Home":
        move(0);
        break;
      case "End":
        move(-1);
        break;
      case "Tab":
      case "Escape":
        close(true);
        // The menu closes alone: no dialog or panel under it hears this key.
        event.stopPropagation();
        break;
      default:
        return;
    }
    event.preventDefault();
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
