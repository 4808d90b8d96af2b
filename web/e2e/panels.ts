// Panels that slide in or widen (the console's drawers, the side panels of the app) move what
// they hold while they open: a press that starts on a button can end beside it. A person waits
// until the panel stands still; so do the tests, before they press anything inside one.
import type { Locator } from "playwright-core";
import { expect } from "vitest";

/**
 * Resolves once `panel` (or the panel around it) has finished opening as a person sees it: no
 * transition or animation runs on it, inside it or on anything around it (endless ones, such as
 * a spinner, aside), and neither it nor anything around it is still faded. Give it the panel,
 * not a control inside: a button's own hover fade would count as the panel still opening. A
 * wait that runs out names what still moved or was faded.
 */
export async function openedFully(panel: Locator): Promise<void> {
  await expect
    .poll(
      () =>
        panel.evaluate((element) => {
          const describe = (node: Element) =>
            [
              node.tagName.toLowerCase(),
              node.getAttribute("role") ? `[role=${node.getAttribute("role")}]` : "",
              node.getAttribute("aria-label")
                ? `[aria-label="${node.getAttribute("aria-label")}"]`
                : "",
              typeof node.className === "string" && node.className
                ? `.${node.className.trim().split(/\s+/).slice(0, 4).join(".")}`
                : "",
            ].join("");
          const still: string[] = [];
          for (const animation of document.getAnimations()) {
            if (animation.playState !== "running") continue;
            if (animation.effect?.getComputedTiming().iterations === Number.POSITIVE_INFINITY)
              continue;
            const target =
              animation.effect instanceof KeyframeEffect ? animation.effect.target : null;
            if (target === null || !(target.contains(element) || element.contains(target)))
              continue;
            const name =
              animation instanceof CSSTransition
                ? `transition of ${animation.transitionProperty}`
                : animation instanceof CSSAnimation
                  ? `animation ${animation.animationName}`
                  : "animation";
            still.push(`${name} on ${describe(target)}`);
          }
          for (let node: Element | null = element; node; node = node.parentElement) {
            const opacity = Number(getComputedStyle(node).opacity);
            if (opacity < 1) still.push(`${describe(node)} at opacity ${opacity}`);
          }
          return still.join("; ");
        }),
      { message: "the panel was still opening (what moved or was faded is received)" },
    )
    .toBe("");
}
