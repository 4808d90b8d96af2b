// Long main-thread tasks as the page's own long-task observer sees them, for the benchmarks.
import type { BrowserContext, Page } from "playwright-core";

/**
 * The longest main-thread task that started at or after `since` (performance.now() of the
 * page), as the long-task observer of `watchLongTasks` saw it; 0 when it saw none, which the
 * browser reports only from 50 ms on.
 */
export async function longTasksSince(page: Page, since: number): Promise<number> {
  return page.evaluate(
    (from) =>
      Math.max(
        0,
        ...(
          (window as unknown as { __longTasks: { start: number; duration: number }[] })
            .__longTasks ?? []
        )
          .filter((task) => task.start >= from)
          .map((task) => task.duration),
      ),
    since,
  );
}

export const now = (page: Page) => page.evaluate(() => performance.now());

/** Records every long task of every document of the context from its first script on. */
export async function watchLongTasks(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    const tasks: { start: number; duration: number }[] = [];
    Object.assign(window, { __longTasks: tasks });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        tasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: "longtask", buffered: true });
  });
}

/** Long-task figures printed beside their target. */
export const longTaskTarget = "(target < 50 ms)";
