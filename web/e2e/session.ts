// The life of a browser suite: one browser per file, and for each test a reset stand-in and a
// fresh context and page; plus signing in as a seeded member the way a user does.
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";
import { seedPassword } from "../stand-in/seed.mjs";
import { launchBrowser, newContext } from "./browser";
import { SignInPage } from "./signInPage";
import { resetStandIn } from "./standIn";

export type BrowserPageOptions = {
  /** Runs on each fresh page before anything else (e.g. an init script standing in for the shell). */
  prepare?: (page: Page) => Promise<unknown>;
};

export type BrowserPage = {
  /** The current test's page. */
  page: () => Page;
  /** The file's browser, for a test that needs a second context. */
  browser: () => Browser;
};

/**
 * Registers the browser and per-test page hooks of the calling file. Hooks the file registers
 * after this call run once the page exists.
 */
export function withBrowserPage(options: BrowserPageOptions = {}): BrowserPage {
  let browser: Browser;
  let context: BrowserContext | undefined;
  let page: Page | undefined;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser.close();
  });
  beforeEach(async () => {
    await resetStandIn();
    context = await newContext(browser);
    page = await context.newPage();
    await options.prepare?.(page);
  });
  afterEach(async () => {
    await context?.close();
  });
  return {
    page: () => {
      if (!page) throw new Error("no page outside a test");
      return page;
    },
    browser: () => browser,
  };
}

/** Signs in through the sign-in page and waits for the dashboard. */
export async function signInAs(page: Page, email: string, password = seedPassword): Promise<void> {
  const signIn = new SignInPage(page);
  await signIn.open();
  await signIn.signedInAs(() => signIn.submit(email, password));
}

/** Opens a place through the sidebar, as the member would (a full load forgets the session). */
export async function openFromSidebar(page: Page, place: string): Promise<void> {
  await page
    .getByRole("navigation", { name: "Main navigation" })
    .getByRole("link", { name: place })
    .click();
}
