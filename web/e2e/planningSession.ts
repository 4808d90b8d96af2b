// Shared steps of the planning pages' browser tests: the stand-in's planning day fixed together
// with the browser's clock, a signed-in page, and the stand-in's fail and delay hooks.
import type { Page } from "playwright-core";
import { beforeEach } from "vitest";
import { seedPassword } from "../stand-in/seed.mjs";
import { collectErrors } from "./browser";
import { standInOrigin } from "./ports";
import { signInAs, withBrowserPage } from "./session";
import { standInHook } from "./standIn";

/** A Tuesday in the middle of a 31-day month. */
export const fixedToday = "2026-03-10";

/** Fixes the day for the stand-in (reseeding the money) and for the page's clock. */
export async function fixDay(page: Page): Promise<void> {
  await standInHook("plaid/today", { date: fixedToday });
  await page.clock.setFixedTime(new Date(`${fixedToday}T15:00:00Z`));
}

/**
 * Opens a page through the sidebar, as the member would; a plain browser keeps no session
 * across a full page load.
 */
export async function open(page: Page, link: "Recurring" | "Budgets" | "Savings"): Promise<void> {
  await page.getByRole("link", { name: link, exact: true }).click();
}

/** A service call made as a member, outside the page (what another device would do). */
export async function asMember(email: string) {
  const response = await fetch(`${standInOrigin}/api/auth/sign-in/email`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, password: seedPassword }),
  });
  const token = response.headers.get("set-auth-token") ?? "";
  return (path: string, method = "GET", body?: unknown) =>
    fetch(`${standInOrigin}${path}`, {
      method,
      headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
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
