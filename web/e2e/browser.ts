import {
  type Browser,
  type BrowserContext,
  chromium,
  type Page,
  type Response,
} from "playwright-core";
import { patience } from "../src/test/patience";

const flags = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
];

export async function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    args: flags,
  });
}

/** A fresh context in en-US with a fixed zone; nothing reaches the internet. */
export async function newContext(browser: Browser): Promise<BrowserContext> {
  const context = await browser.newContext({ locale: "en-US", timezoneId: "America/New_York" });
  // Every action and wait of the page waits for what it looks for, longer on a busy machine.
  context.setDefaultTimeout(patience(30_000));
  // The fonts host answers empty (a failed request would be a console error the tests look for);
  // error reporting is cut off.
  await context.route(/fonts\.(googleapis|gstatic)\.com/, (route) =>
    route.fulfill({ status: 200, contentType: "text/css", body: "" }),
  );
  await context.route(/sentry\.io|ingest\./, (route) => route.abort());
  return context;
}

/** Collects console errors and page errors so a test can assert there were none. */
export function collectErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("console", (msg) => {
    if (msg.type() === "error") errors.push(msg.text());
  });
  page.on("pageerror", (err) => errors.push(err.message));
  return errors;
}

/**
 * Resolves once `answer` has fully arrived and the page has since drawn two frames and run its
 * queued tasks: by then an answer the page would apply has been applied, so a test can check
 * that a late one was not.
 */
export async function afterAnswer(page: Page, answer: Response | Promise<Response>): Promise<void> {
  await (await answer).finished();
  await page.evaluate(
    () =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve))),
      ),
  );
}
