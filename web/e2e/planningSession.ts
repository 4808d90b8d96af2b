// Shared steps of the planning pages' browser tests: the stand-in's planning day fixed together
// with the browser's clock, a signed-in page, and the stand-in's fail and delay hooks.
import type { Page } from "playwright-core";
import { beforeEach } from "vitest";
import { collectErrors } from "./browser";
import { signInAs, withBrowserPage } from "./session";
import { standInHook } from "./standIn";

/** A Tuesday in the middle of a 31-day month. */
export const fixedToday = "2026-03-10";

/** Fixes the day for the stand-in (reseeding the money) and for the page's clock. */
export async function fixDay(page: Page): Promise<void> {
  await standInHook("today", { date: fixedToday, reseedMoney: true });
  await page.clock.setFixedTime(new Date(`${fixedToday}T15:00:00Z`));
}

/**
 * Opens a page through the sidebar, as the member would; a plain browser keeps no session
 * across a full page load.
 */
export async function open(page: Page, link: "Recurring" | "Budgets" | "Savings"): Promise<void> {
  await page.getByRole("link", { name: link, exact: true }).click();
}

export type PlanningSession = { page: Page; errors: string[] };

/**
 * Each test starts from the seed on the fixed day in a fresh context, signed in as the owner,
 * on the given page once `ready` holds (or on the dashboard without one).
 */
export function planningSuite(
  link: "Recurring" | "Budgets" | "Savings" | null,
  ready: (page: Page) => Promise<void> = async () => {},
): PlanningSession {
  const browserPage = withBrowserPage();
  const session = {} as PlanningSession;
  beforeEach(async () => {
    session.page = browserPage.page();
    session.errors = collectErrors(session.page);
    await fixDay(session.page);
    await signInAs(session.page, "owner@talvik.test");
    if (link) {
      await open(session.page, link);
      await ready(session.page);
    }
  });
  return session;
}
