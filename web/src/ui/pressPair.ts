// Whether the press under way is the second of a pair: a press at the same spot as the one
// before it, soon after. What the first press of a pair opened (a dialog, a drawer, a picker)
// often lies under the pointer when the second comes, and must not take it. The engine's click
// count cannot tell: WebKitGTK counts a double-click only within the desktop's double-click
// time, so a second press a little later is a click of its own there, while Chromium counts it
// as the second of a pair. So this decides by time and place, the same in every engine.

/** Presses this close in time (pointer down to pointer down) may be a pair. */
export const pairMs = 500;
/** And this close in place, in CSS pixels either way. */
export const pairSlopPx = 8;

export type Press = { x: number; y: number; at: number };

/** Whether `second` follows `first` closely enough, in time and place, to be its pair. */
export function isPair(first: Press | null, second: Press | null): boolean {
  if (first === null || second === null) return false;
  const gap = second.at - first.at;
  return (
    gap >= 0 &&
    gap <= pairMs &&
    Math.abs(second.x - first.x) <= pairSlopPx &&
    Math.abs(second.y - first.y) <= pairSlopPx
  );
}

let previous: Press | null = null;
let latest: Press | null = null;

function pressed(event: PointerEvent): void {
  previous = latest;
  latest = { x: event.clientX, y: event.clientY, at: event.timeStamp };
}

/** Starts listening; from the start-up, so the first press of a pair is heard too. */
export function trackPresses(target: Window = window): void {
  target.addEventListener("pointerdown", pressed, { capture: true, passive: true });
}

if (typeof window !== "undefined") trackPresses();

/**
 * Whether the press now under way (its pointer down, mouse down or click) is the second of a
 * pair. A click from the keyboard is no press: it is never the second of one.
 */
export function secondOfPair(event?: { detail: number }): boolean {
  if (event !== undefined && event.detail === 0) return false;
  return isPair(previous, latest);
}
