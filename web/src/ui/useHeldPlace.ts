// A list in which one press takes a row out (delete, revoke, dismiss) at once, without asking:
// once the row has gone, the rows after it would slide up, and a second press at the same spot
// a moment later would take the next one too. So the row's place stays, empty and inert, until
// the pointer has left the list; then the list closes up. Leaving it downwards, onto the rows
// after it (or what follows the list), is no leaving: closing up then would pull the row the
// pointer went to away from under it. Going above the emptied places, beside them, or out of
// the window is. Rows taken out in turn (one, then the next one down) keep every emptied place:
// closing the first while the pointer rests on the next would slide a third row under it.
import {
  type CSSProperties,
  type MouseEvent,
  type RefCallback,
  useLayoutEffect,
  useRef,
  useState,
} from "react";
import { type KeptPlace, type PlacedRow, rowsWithKeptPlaces, withPlaceOf } from "./heldPlace";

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
  const [kept, setKept] = useState<readonly KeptPlace<T>[]>([]);
  const pointer = useRef<Spot | null>(null);
  const elements = useRef(new Map<string, HTMLElement>());
  // Where each place last stood, for while its list is not drawn (a card that shows "Loading…").
  const lastBoxes = useRef(new Map<string, DOMRect>());
  const refs = useRef(new Map<string, RefCallback<HTMLElement>>());
  const rows = rowsWithKeptPlaces(items, keyOf, kept);

  const hold = (key: string, event: MouseEvent) => {
    if (event.detail === 0) return;
    pointer.current = { x: event.clientX, y: event.clientY };
    lastBoxes.current.delete(key);
    setKept((earlier) => withPlaceOf(earlier, rows, key));
  };

  const placeRef = (key: string) => {
    let ref = refs.current.get(key);
    if (ref === undefined) {
      ref = (node: HTMLElement | null) => {
        if (node === null) elements.current.delete(key);
        else elements.current.set(key, node);
      };
      refs.current.set(key, ref);
    }
    return ref;
  };

  // After every drawing while places are kept (the list may have moved, or rows gone) and on
  // every move of the pointer: the places go, all at once, when the pointer is neither on nor
  // below any of them.
  useLayoutEffect(() => {
    if (kept.length === 0) return;
    const release = () => {
      lastBoxes.current.clear();
      refs.current.clear();
      setKept([]);
    };
    const check = () => {
      const spot = pointer.current;
      const held = kept.some(({ key }) => {
        const node = elements.current.get(key);
        if (node?.isConnected) lastBoxes.current.set(key, node.getBoundingClientRect());
        const box = lastBoxes.current.get(key);
        return box !== undefined && spot !== null && onOrBelow(box, spot);
      });
      if (!held) release();
    };
    const moved = (event: PointerEvent) => {
      pointer.current = { x: event.clientX, y: event.clientY };
      check();
    };
    const leftWindow = (event: PointerEvent) => {
      if (event.relatedTarget === null) release();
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
    ref: kept.some(({ key }) => key === row.key) ? placeRef(row.key) : undefined,
    ...(row.gone && { inert: true, "aria-hidden": true, style: { visibility: "hidden" } }),
  });

  return { rows, hold, placeProps };
}
