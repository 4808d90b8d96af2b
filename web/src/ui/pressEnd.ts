// Whether a pointer is pressed anywhere on the page, and a wait for the press to end. A change
// that re-sorts or resizes the page while a person holds a press on it would slide another
// control under the pointer, and the press would be lost or land there; such changes wait.
// People often press the same spot twice, the second press a moment after the first one's
// release: a change that moves things under the pointer waits for that one too.
import { pairMs } from "./pressPair";

/** A press held longer than this is taken as ended: a release the page never heard of. */
export const longestPressMs = 5_000;

const held = new Set<number>();
let waiting: (() => void)[] = [];
let safety: ReturnType<typeof setTimeout> | undefined;
/** When the last pointer went down, on the clock of `performance.now()`. */
let lastDown = Number.NEGATIVE_INFINITY;
let downs = 0;

function settle(): void {
  clearTimeout(safety);
  safety = undefined;
  const release = waiting;
  waiting = [];
  // The click of the press comes in the same task as its release: let it be handled first.
  if (release.length === 0) return;
  setTimeout(() => {
    for (const resolve of release) resolve();
  });
}

function released(pointerId: number): void {
  held.delete(pointerId);
  if (held.size === 0) settle();
}

function releasedAll(): void {
  held.clear();
  settle();
}

if (typeof window !== "undefined") {
  const capture = { capture: true, passive: true };
  window.addEventListener(
    "pointerdown",
    (event) => {
      held.add(event.pointerId);
      lastDown = performance.now();
      downs += 1;
    },
    capture,
  );
  window.addEventListener("pointerup", (event) => released(event.pointerId), capture);
  window.addEventListener("pointercancel", (event) => released(event.pointerId), capture);
  // A release outside the window may go unheard; the next move without a button tells.
  window.addEventListener(
    "pointermove",
    (event) => {
      if (event.buttons === 0 && held.has(event.pointerId)) released(event.pointerId);
    },
    capture,
  );
  window.addEventListener("blur", releasedAll);
}

/** Resolves at once when nothing is pressed, else once the press has ended and its click ran. */
export function pressEnded(): Promise<void> {
  if (held.size === 0) return Promise.resolve();
  return new Promise((resolve) => {
    waiting.push(resolve);
    safety ??= setTimeout(releasedAll, longestPressMs);
  });
}

/**
 * Resolves once nothing is pressed and a press that would make a pair with the last one can no
 * longer come: at once when no pointer went down lately.
 */
export async function pairEnded(): Promise<void> {
  for (;;) {
    await pressEnded();
    const left = lastDown + pairMs - performance.now();
    if (left <= 0) return;
    await new Promise((resolve) => setTimeout(resolve, left));
  }
}

/** How many presses have begun on the page so far: a press in between tells two moments apart. */
export function pressCount(): number {
  return downs;
}
