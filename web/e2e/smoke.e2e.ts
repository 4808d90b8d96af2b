import type { Browser } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { collectErrors, launchBrowser, newContext } from "./browser";
import { appOrigin } from "./ports";

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser.close();
});

test("the interface loads without console errors", async () => {
  const context = await newContext(browser);
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.goto(appOrigin);
  await expect(page.title()).resolves.toBe("Talvik");
  expect(errors).toEqual([]);
  await context.close();
});
