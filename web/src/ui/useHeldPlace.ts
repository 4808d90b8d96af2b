// A list in which one press takes a row out (delete, revoke, dismiss) at once, without asking:
// once the row has gone, the rows after it would slide up, and a second press at the same spot
// a moment later would take the next one too. So the row's place stays, empty and inert, until
// the pointer has left it; then the list closes up. Leaving it downwards, onto the rows after
// it (or what follows the list), is no leaving: closing up then would pull the row the pointer
// went to away from under it. Going above the place, beside it, or out of the window is.
import {
  type CSSProperties,
  type MouseEvent,
  type RefCallback,
  useCallback,
  useLayoutEffect,
  useRef,
  useState,
} from "react";
import { type KeptPlace, type PlacedRow, placeOf, rowsWithKeptPlace } from "./heldPlace";

export type { PlacedRow } from "./heldPlace";

/** What a row's outer element takes: the held row's reference and, once gone, its emptiness. */
export type PlaceProps = {
  ref?: RefCallback<HTMLElement>;
  inert?: boolean;
  "aria-hidden"?: boolean;
  style?: CSSProperties;
};

type Spot = { x: number; y: number };

/** The pointer rests on the place or on what lies below it, which closing up would move. */
const onOrBelow = (box: DOMRect, spot: Spot) =>
  spot.x >= box.left && spot.x < box.right && spot.y >= box.top;

/**
 * Draws `items` as rows keyed by `keyOf`. Call `hold(key, event)` from the press (the click)
 * that takes a row out; draw `rows` instead of the items, each row's outer element given
 * `placeProps(row)`. A press from the keyboard holds nothing: the focus leaves with the row.
 */
export function useHeldPlace<T>(items: readonly T[], keyOf: (item: T) => string) {
  const [kept, setKept] = useState<KeptPlace<T> | null>(null);
  const pointer = useRef<Spot | null>(null);
  const element = useRef<HTMLElement | null>(null);
  // Where the row last stood, for while its list is not drawn (a card that shows "Loading…").
  const lastBox = useRef<DOMRect | null>(null);
  const rows = rowsWithKeptPlace(items, keyOf, kept);

  const hold = (key: string, event: MouseEvent) => {
    if (event.detail === 0) return;
    pointer.current = { x: event.clientX, y: event.clientY };
    lastBox.current = null;
    setKept(placeOf(rows, key));
  };

  const placeRef = useCallback((node: HTMLElement | null) => {
    element.current = node;
  }, []);

  // After every drawing while a place is kept (the list may have moved, or the row gone) and on
  // every move of the pointer: the place goes once the pointer is neither on it nor below it.
  useLayoutEffect(() => {
    if (kept === null) return;
    const check = () => {
      const node = element.current;
      if (node?.isConnected) lastBox.current = node.getBoundingClientRect();
      const box = lastBox.current;
      const spot = pointer.current;
      if (box === null || spot === null || !onOrBelow(box, spot)) setKept(null);
    };
    const moved = (event: PointerEvent) => {
      pointer.current = { x: event.clientX, y: event.clientY };
      check();
    };
    const leftWindow = (event: PointerEvent) => {
      if (event.relatedTarget === null) setKept(null);
    };
    check();
    document.addEventListener("pointermove", moved, true);
    document.addEventListener("pointerdown", moved, true);
    document.addEventListener("pointerout", leftWindow, true);
    window.addEventListener("scroll", check, true);
    return () => {
      document.removeEventListener("pointermove", moved, true);
      document.removeEventListener("pointerdown", moved, true);
      document.removeEventListener("pointerout", leftWindow, true);
      window.removeEventListener("scroll", check, true);
    };
  });

  const placeProps = (row: PlacedRow<T>): PlaceProps => ({
    ref: kept !== null && row.key === kept.key ? placeRef : undefined,
    ...(row.gone && { inert: true, "aria-hidden": true, style: { visibility: "hidden" } }),
  });

  return { rows, hold, placeProps };
}
