// The driver's own click waits until its target stands still and presses it once, at once.
// People hold a press for a moment and often press the same spot again a moment later (a
// double-click habit, a stepper pressed twice, a list walked with one button): whatever moves
// under the pointer in between takes the press. These presses go down and up at fixed window
// coordinates, wherever things have moved since.
import type { Locator, Page } from "playwright-core";
import { patience } from "../src/test/patience";

/** A point in the window, in CSS pixels. */
export type Spot = { x: number; y: number };

export type PressOptions = {
  /** Where in the target's box, from its top-left corner; its centre unless given. */
  position?: Spot;
  /** How long the button is held down. */
  holdMs?: number;
};

export const heldMs = 90;
export const againMs = 300;

/**
 * How the engine counts the second press of a pair: Chromium counts it as the second click of a
 * double-click; WebKitGTK counts a double-click only within the desktop's double-click time (400 ms,
 * down to down), so a second press a little later is a single click there. Press tables run both.
 */
export type SecondPress = "double" | "single";
export const secondPresses: readonly SecondPress[] = ["double", "single"];

/**
 * The window point a person would aim at on `target`, once it can be pressed as the driver judges
 * it (visible, standing still, nothing over it, enabled). The driver's trial click would do, but
 * it puts a real pointer down that the page hears (only its effects are blocked), and the page
 * would take the aimed press for the second of a pair; its trial hover checks the same without.
 */
export async function aimAt(target: Locator, position?: Spot): Promise<Spot> {
  await target.hover({ trial: true, position });
  const deadline = Date.now() + patience(10_000);
  while (!(await target.isEnabled())) {
    if (Date.now() > deadline) throw new Error("the target stayed disabled");
    await target.page().waitForTimeout(50);
  }
  const box = await target.boundingBox();
  if (box === null) throw new Error("the target has no box to press");
  return {
    x: box.x + (position?.x ?? box.width / 2),
    y: box.y + (position?.y ?? box.height / 2),
  };
}

/** Pointer down at `spot`, held, and up at the same spot, whatever has moved meanwhile. */
export async function pressAt(
  page: Page,
  spot: Spot,
  { holdMs = heldMs, clickCount = 1 }: { holdMs?: number; clickCount?: number } = {},
): Promise<void> {
  await page.mouse.move(spot.x, spot.y);
  await page.mouse.down({ clickCount });
  await page.waitForTimeout(holdMs);
  await page.mouse.up({ clickCount });
}

/** One held press on `target`; answers the spot it went to, for a later press there. */
export async function press(target: Locator, options: PressOptions = {}): Promise<Spot> {
  const spot = await aimAt(target, options.position);
  await pressAt(target.page(), spot, { holdMs: options.holdMs });
  return spot;
}

/**
 * A held press on `target` and a second one at the same spot `gapMs` later, as a double-click
 * habit makes them: counted as the second click of a pair (`second: "double"`, the default) or,
 * as a slower engine or desktop setting counts it, as a click of its own (`second: "single"`).
 */
export async function pressTwice(
  target: Locator,
  options: PressOptions & { gapMs?: number; second?: SecondPress } = {},
): Promise<Spot> {
  const page = target.page();
  const spot = await press(target, options);
  await page.waitForTimeout(options.gapMs ?? againMs);
  await pressAt(page, spot, {
    holdMs: options.holdMs,
    clickCount: options.second === "single" ? 1 : 2,
  });
  return spot;
}
