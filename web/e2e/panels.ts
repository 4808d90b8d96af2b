// Panels that slide in or widen (the console's drawers, the side panels of the app) move what
// they hold while they open: a press that starts on a button can end beside it. A person waits
// until the panel stands still; so do the tests, before they press anything inside one.
import type { Locator } from "playwright-core";
import { expect } from "vitest";

/**
 * Resolves once `panel` (or the panel around it) has finished opening as a person sees it: no
 * transition or animation runs on it, inside it or on anything around it (endless ones, such as
 * a spinner, aside), and neither it nor anything around it is still faded.
 */
export async function openedFully(panel: Locator): Promise<void> {
  await expect
    .poll(() =>
      panel.evaluate((element) => {
        const moving = document.getAnimations().some((animation) => {
          if (animation.playState !== "running") return false;
          if (animation.effect?.getComputedTiming().iterations === Number.POSITIVE_INFINITY)
            return false;
          const target =
            animation.effect instanceof KeyframeEffect ? animation.effect.target : null;
          return target !== null && (target.contains(element) || element.contains(target));
        });
        let faded = false;
        for (let node: Element | null = element; node; node = node.parentElement)
          if (Number(getComputedStyle(node).opacity) < 1) faded = true;
        return !moving && !faded;
      }),
    )
    .toBe(true);
}
