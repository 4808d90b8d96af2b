// When the member pressed and when the page then painted, as the page itself sees them, for the
// benchmarks. Timing from outside (before the driver's click, until its polling notices a text)
// adds the driver's own checks and polling gaps, up to half a second; these do not.
import type { BrowserContext, Page } from "playwright-core";

/** Notes the time of every press (pointer or key) in every document of the context. */
export async function watchPresses(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const note = (event: Event) => Object.assign(window, { __pressedAt: event.timeStamp });
    addEventListener("pointerdown", note, true);
    addEventListener("keydown", note, true);
  });
}

/** performance.now() of the last press the page saw. */
export const lastPress = (page: Page) =>
  page.evaluate(() => (window as unknown as { __pressedAt: number }).__pressedAt);

/**
 * Starts watching for `text` to appear in the page; resolves with performance.now() once the
 * frame that shows it has been drawn. Call before the press it follows, await after.
 */
export function paintedWhenShown(page: Page, text: string): Promise<number> {
  return page.evaluate(
    (wanted) =>
      new Promise<number>((resolve) => {
        // The frame's drawing follows its animation-frame callbacks; a task queued from one runs
        // after that frame.
        const afterFrame = () =>
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
        const shown = () => document.body.textContent?.includes(wanted) ?? false;
        if (shown()) return afterFrame();
        const observer = new MutationObserver(() => {
          if (!shown()) return;
          observer.disconnect();
          afterFrame();
        });
        observer.observe(document.body, { childList: true, subtree: true, characterData: true });
      }),
    text,
  );
}
