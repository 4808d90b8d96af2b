import { type RefObject, useLayoutEffect, useState } from "react";
import { nextTabStop, tabStops } from "./focusables";
import { useEscapeLayer } from "./useEscapeLayer";
import { menuButtonOf } from "./useMenu";

// Every open modal (dialog, side panel, confirmation) registers here. While one is open the
// keyboard stays inside the newest: Tab and Shift+Tab go round its controls, and focus that a
// script or a click puts on the page behind comes back. When it closes, focus goes back to
// the control that had it when the modal first rendered (the one that opened it; for an item
// of a menu that has closed, the menu's button), or, when that is gone, into the modal below. Modals are ordered by their first render, so a
// confirmation rendered inside a dialog sits above it although its effects run first.

interface Modal {
  order: number;
  element: HTMLElement;
}

const modals: Modal[] = [];
let sequence = 0;

// Areas that live above every modal and keep their own keyboard use: the toasts (an Undo
// must stay reachable) and the product tour, which drives dialogs from outside them.
const apart = "[data-toast-stack], [data-tour-overlay]";

function topModal(): Modal | undefined {
  let top: Modal | undefined;
  for (const modal of modals) if (!top || modal.order > top.order) top = modal;
  return top;
}

function isApart(node: Node): boolean {
  const element = node instanceof Element ? node : node.parentElement;
  return element?.closest(apart) != null;
}

function onKeyDown(event: KeyboardEvent): void {
  if (event.key !== "Tab" || event.defaultPrevented) return;
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const top = topModal();
  const active = document.activeElement;
  if (!top || (active && isApart(active))) return;
  event.preventDefault();
  const next = nextTabStop(tabStops(top.element), active, event.shiftKey);
  (next ?? top.element).focus();
}

function onFocusIn(): void {
  // Looked at once the render that moved the focus is done: a modal that opens on top of
  // another may focus a field of its own before it has registered.
  queueMicrotask(() => {
    const top = topModal();
    const active = document.activeElement;
    if (!top || !active || active === document.body) return;
    if (top.element.contains(active) || isApart(active)) return;
    top.element.focus();
  });
}

type Opener = { control: Element | null; menuButton: Element | null };

/** What had the focus as the modal opened; an item of a menu also names the menu's button. */
function openerNow(): Opener {
  const control = document.activeElement;
  const menu = control?.closest('[role="menu"]');
  // The menu closes as its item opens the modal; its button sits beside it in one wrapper.
  const menuButton = menu ? menuButtonOf(menu) : null;
  return { control, menuButton };
}

function focusOn(target: Element | null): boolean {
  if (!(target instanceof HTMLElement) || !target.isConnected || target.closest("[inert]")) {
    return false;
  }
  target.focus();
  return document.activeElement === target;
}

function focusBack(opener: Opener, closed: HTMLElement): void {
  const active = document.activeElement;
  // Focus the member moved on purpose (a toast's button, say) stays where it is.
  const lost = !active || active === document.body || closed.contains(active);
  if (!lost) return;
  if (focusOn(opener.control) || focusOn(opener.menuButton)) return;
  topModal()?.element.focus();
}

/**
 * Makes the element of `container` a modal layer while mounted: the keyboard stays inside
 * it, Escape calls `onEscape` when it is the topmost layer, and closing gives focus back.
 * The element needs a tabIndex (-1 will do) so that it can hold focus itself.
 */
export function useModalLayer(
  container: RefObject<HTMLElement | null>,
  onEscape: () => void,
): void {
  useEscapeLayer(onEscape);
  // Read during the first render, before any effect of the modal moves the focus inside.
  const [opener] = useState(openerNow);
  const [order] = useState(() => ++sequence);
  // Registered before any effect of the page can move the focus, and unregistered while the
  // modal is still in the document, so the focus goes back from inside it.
  useLayoutEffect(() => {
    const element = container.current;
    if (!element) return;
    const modal = { order, element };
    if (modals.length === 0) {
      document.addEventListener("keydown", onKeyDown);
      document.addEventListener("focusin", onFocusIn);
    }
    modals.push(modal);
    return () => {
      modals.splice(modals.indexOf(modal), 1);
      if (modals.length === 0) {
        document.removeEventListener("keydown", onKeyDown);
        document.removeEventListener("focusin", onFocusIn);
      }
      focusBack(opener, element);
    };
  }, [container, order, opener]);
}
