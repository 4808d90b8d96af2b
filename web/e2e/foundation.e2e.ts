import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, expect, test } from "vitest";
import { collectErrors, launchBrowser, newContext } from "./browser";
import { appOrigin } from "./ports";

let browser: Browser;
let context: BrowserContext;
let page: Page;
let errors: string[];

beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser.close();
});
beforeEach(async () => {
  context = await newContext(browser);
  // Answer the fonts host with nothing instead of failing it, so a blocked font is not a console error.
  await context.route(/fonts\.(googleapis|gstatic)\.com/, (route) =>
    route.fulfill({ status: 200, contentType: "text/css", body: "" }),
  );
  page = await context.newPage();
  errors = collectErrors(page);
});
afterEach(async () => {
  await context.close();
});

const rootData = () =>
  page.evaluate(() => {
    const { platform, os, theme } = document.documentElement.dataset;
    return { platform, os, theme };
  });

test.each(["light", "dark"] as const)(
  "with a %s system the page starts marked for the desktop, without console errors",
  async (scheme) => {
    await page.emulateMedia({ colorScheme: scheme });
    await page.goto(appOrigin);
    await expect(page.title()).resolves.toBe("Talvik");
    await page.waitForFunction(() => document.documentElement.dataset.os !== undefined);
    // Chromium on Linux reports no "Mac" platform, so the page draws its own window buttons.
    await expect(rootData()).resolves.toEqual({
      platform: "desktop",
      os: "windows",
      theme: scheme,
    });
    expect(errors).toEqual([]);
  },
);

test("a stored theme wins over the system's and survives a reload", async () => {
  await page.emulateMedia({ colorScheme: "dark" });
  await page.goto(appOrigin);
  await page.evaluate(() => localStorage.setItem("talvik-theme", "light"));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.os !== undefined);
  await expect(rootData()).resolves.toMatchObject({ theme: "light" });
  expect(errors).toEqual([]);
});

test.skip("the theme toggles and the choice survives a reload (no public page shows the theme button yet)", async () => {
  await page.goto(`${appOrigin}/login`);
  const toggle = page.getByRole("button", { name: "Switch to dark mode" });
  await toggle.click();
  await expect(rootData()).resolves.toMatchObject({ theme: "dark" });
  await page.reload();
  await page.getByRole("button", { name: "Switch to light mode" }).waitFor();
  await expect(rootData()).resolves.toMatchObject({ theme: "dark" });
});

test.each(["/login", "/signup", "/verify", "/reset"])(
  "%s renders inside the window frame with its window buttons",
  async (path) => {
    await page.goto(`${appOrigin}${path}`);
    const bar = page.locator('[data-window-drag-region="deep"]').first();
    for (const name of ["Minimize", "Maximize", "Close"]) {
      await bar.getByRole("button", { name, exact: true }).waitFor();
    }
    await expect(page.locator(".standalone").count()).resolves.toBe(1);
    // Without a shell the buttons do nothing, and say nothing.
    await bar.getByRole("button", { name: "Close", exact: true }).click();
    expect(errors).toEqual([]);
  },
);
