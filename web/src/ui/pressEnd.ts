// Whether a pointer is pressed anywhere on the page, and a wait for the press to end. A change
// that re-sorts or resizes the page while a person holds a press on it would slide another
// control under the pointer, and the press would be lost or land there; such changes wait.

/** A press held longer than this is taken as ended: a release the page never heard of. */
export const longestPressMs = 5_000;

const held = new Set<number>();
let waiting: (() => void)[] = [];
let safety: ReturnType<typeof setTimeout> | undefined;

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
  window.addEventListener("pointerdown", (event) => held.add(event.pointerId), capture);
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
