// Plays a step's demonstration on the real page with a fake cursor: it moves to each target,
// presses and clicks, or types character by character, then puts the page back.
import { runCleanup } from "./runCleanup";
import { setNativeInputValue } from "./setNativeInputValue";
import { CURSOR_MOVE_MS, PRESS_MS, TYPE_CHAR_MS } from "./tourConstants";
import type { DemoAction, DemoScript } from "./types";

/** Ends a cancelled demonstration at its next wait; the player swallows it. */
export class DemoCancelled extends Error {
  constructor() {
    super("The demonstration was cancelled.");
    this.name = "DemoCancelled";
  }
}

export type DemoPlayer = {
  /** Settles when the script ends or is cancelled. */
  done: Promise<void>;
  /** Stops at the next wait; the clean-up runs at once. */
  cancel: () => void;
};

type Wait = (ms: number) => Promise<void>;

async function moveTo(cursor: HTMLElement, target: Element, wait: Wait): Promise<void> {
  const box = target.getBoundingClientRect();
  cursor.style.transform = `translate(${box.left + box.width / 2}px, ${box.top + box.height / 2}px)`;
  await wait(CURSOR_MOVE_MS);
}

async function perform(action: DemoAction, cursor: HTMLElement, wait: Wait): Promise<void> {
  if (action.kind === "pause") return wait(action.ms);
  const target = document.querySelector(action.target);
  if (!target) return;
  await moveTo(cursor, target, wait);
  if (action.kind === "click") {
    cursor.dataset.pressed = "true";
    await wait(PRESS_MS);
    delete cursor.dataset.pressed;
    if (target instanceof HTMLElement) target.click();
    await wait(PRESS_MS);
    return;
  }
  // A target that is no input only receives the cursor.
  if (!(target instanceof HTMLInputElement)) return;
  target.focus();
  for (let end = 1; end <= action.text.length; end++) {
    setNativeInputValue(target, action.text.slice(0, end));
    await wait(TYPE_CHAR_MS);
  }
}

export function playDemoScript(demo: DemoScript, cursor: HTMLElement): DemoPlayer {
  let cancelled = false;
  let cleanedUp = false;
  const cleanUp = () => {
    if (cleanedUp) return;
    cleanedUp = true;
    runCleanup(demo.cleanup ?? []);
    cursor.style.opacity = "0";
    delete cursor.dataset.pressed;
  };
  const wait: Wait = (ms) =>
    new Promise((resolve, reject) => {
      setTimeout(() => (cancelled ? reject(new DemoCancelled()) : resolve()), ms);
    });
  const run = async () => {
    cursor.style.opacity = "1";
    for (const action of demo.script) await perform(action, cursor, wait);
  };
  const done = run()
    .catch((error: unknown) => {
      if (!(error instanceof DemoCancelled)) throw error;
    })
    .finally(cleanUp);
  return {
    done,
    cancel: () => {
      cancelled = true;
      cleanUp();
    },
  };
}
