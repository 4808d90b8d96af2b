// A button below a list that it grows ("Add part" under a split's parts) would be pushed down by
// each row it adds, and a second press would land on the new row. Instead the scrolling panel
// around it scrolls by as much as the button would have moved, so it stays under the pointer;
// where the panel has no room left to scroll (or does not scroll at all yet, its content being
// shorter than the window), an empty room at the content's end makes it. The room holds only
// what the scroll position needs: once the panel is scrolled back up, or the content shrinks
// under a scroll position it no longer reaches, the room gives its space back.
// Unlike the transaction list's column lookup, the panel is taken even while it does not yet
// scroll: the room is what lets it.
import { type RefObject, useEffect, useLayoutEffect, useRef } from "react";

function scrollerOf(node: HTMLElement): HTMLElement | null {
  for (let at = node.parentElement; at; at = at.parentElement) {
    const { overflowY } = getComputedStyle(at);
    if (overflowY === "auto" || overflowY === "scroll") return at;
  }
  return null;
}

const setHeight = (room: HTMLElement, height: number) => {
  room.style.height = `${Math.max(0, Math.ceil(height))}px`;
};

/** Scrolls `scroller` to `top`, the room made exactly as high as that needs. */
function scrollWithRoom(scroller: HTMLElement, room: HTMLElement, top: number) {
  // While the content is shorter than the panel its height cannot be read (the panel's scroll
  // height is then its own height): with a room tall enough to scroll past `top`, it can.
  setHeight(room, top + scroller.clientHeight);
  const content = scroller.scrollHeight - room.offsetHeight;
  setHeight(room, top + scroller.clientHeight - content);
  scroller.scrollTop = top;
}

/**
 * Shrinks the room to what the panel's scroll position needs: none at the top; otherwise what
 * lies between the content's own end and the panel's bottom edge. Nothing in sight moves but
 * what follows the room, which closes up the blank.
 */
function fitRoom(scroller: HTMLElement, room: HTMLElement) {
  const height = room.offsetHeight;
  if (height === 0) return;
  const top = scroller.scrollTop;
  // Scrolled at all, the panel's scroll height is the content's and the room's.
  const needed = top < 1 ? 0 : top + scroller.clientHeight - (scroller.scrollHeight - height);
  if (Math.ceil(needed) < height) setHeight(room, needed);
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
    const room = roomRef.current;
    const scroller = control && scrollerOf(control);
    if (control === null || room === null || !scroller) return;
    const drift = top === null ? 0 : control.getBoundingClientRect().top - top;
    if (drift !== 0) scrollWithRoom(scroller, room, Math.max(0, scroller.scrollTop + drift));
    else fitRoom(scroller, room);
  }, [change]);

  // The panel scrolled (by a person, or by the browser as the content shrank): the room keeps
  // only what the new position needs.
  useEffect(() => {
    const control = ref.current;
    const room = roomRef.current;
    const scroller = control && scrollerOf(control);
    if (room === null || !scroller) return;
    const scrolled = () => fitRoom(scroller, room);
    scroller.addEventListener("scroll", scrolled, { passive: true });
    return () => scroller.removeEventListener("scroll", scrolled);
  }, []);

  return {
    ref: ref as RefObject<HTMLButtonElement>,
    roomRef: roomRef as RefObject<HTMLDivElement>,
    hold: () => {
      heldTop.current = ref.current?.getBoundingClientRect().top ?? null;
    },
  };
}
