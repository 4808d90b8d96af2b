// A button below a list that it grows ("Add part" under a split's parts) would be pushed down by
// each row it adds, and a second press would land on the new row. Instead the scrolling panel
// around it scrolls by as much as the button would have moved, so it stays under the pointer;
// where the panel has no room left to scroll, an empty room at the content's end makes it.
// Unlike the transaction list's column lookup, the panel is taken even while it does not yet
// scroll: the room is what lets it.
import { type RefObject, useLayoutEffect, useRef } from "react";

function scrollerOf(node: HTMLElement): HTMLElement | null {
  for (let at = node.parentElement; at; at = at.parentElement) {
    const { overflowY } = getComputedStyle(at);
    if (overflowY === "auto" || overflowY === "scroll") return at;
  }
  return null;
}

/**
 * Keeps a control where it stood when it was pressed, across the drawing that `change` (a value
 * that the press changes) brings. Give the control `ref`, an empty element at the end of the
 * content `roomRef`, and call `hold()` in the press.
 */
export function useStandingControl(change: unknown) {
  const ref = useRef<HTMLButtonElement>(null);
  const roomRef = useRef<HTMLDivElement>(null);
  const heldTop = useRef<number | null>(null);

  // biome-ignore lint/correctness/useExhaustiveDependencies: runs on the drawing `change` brings
  useLayoutEffect(() => {
    const top = heldTop.current;
    heldTop.current = null;
    const control = ref.current;
    if (top === null || control === null) return;
    const drift = control.getBoundingClientRect().top - top;
    const scroller = scrollerOf(control);
    if (drift === 0 || scroller === null) return;
    const room = roomRef.current;
    const short = scroller.scrollTop + drift - (scroller.scrollHeight - scroller.clientHeight);
    if (short > 0 && room !== null) room.style.height = `${room.offsetHeight + short}px`;
    scroller.scrollTop += drift;
  }, [change]);

  return {
    ref: ref as RefObject<HTMLButtonElement>,
    roomRef: roomRef as RefObject<HTMLDivElement>,
    hold: () => {
      heldTop.current = ref.current?.getBoundingClientRect().top ?? null;
    },
  };
}
