import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { launchBrowser, newContext } from "./browser";
import { appOrigin } from "./ports";

// Markup of the kind the pages carry, placed outside the app's root so the app leaves it alone.
const fixture = `
<header data-window-drag-region="deep" id="header">Talvik</header>
<main id="main"><span class="tabular" id="figure">1,234.00</span></main>
<div class="read-only">
  <button class="bg-accent" id="primary">Save</button>
  <a class="bg-negative" id="danger">Delete</a>
  <div data-writes id="writes">Edit</div>
  <button class="text-ink-secondary" id="ghost">Close</button>
  <div data-writable><button class="bg-accent" id="writable">Save profile</button></div>
</div>
<div data-toast-stack class="fixed bottom-4" id="stack"></div>
<div class="fade-in" id="animated"></div>`;

let browser: Browser;
let context: BrowserContext;
let page: Page;

beforeAll(async () => {
  browser = await launchBrowser();
  context = await newContext(browser);
  page = await context.newPage();
  await page.goto(appOrigin);
  await page.evaluate((html) => document.body.insertAdjacentHTML("beforeend", html), fixture);
});
afterAll(async () => {
  await browser.close();
});

function setRoot(attributes: Record<string, string | null>): Promise<void> {
  return page.evaluate((attrs) => {
    for (const [name, value] of Object.entries(attrs)) {
      if (value === null) document.documentElement.removeAttribute(name);
      else document.documentElement.setAttribute(name, value);
    }
  }, attributes);
}

function style(selector: string, property: string): Promise<string> {
  return page.$eval(selector, (el, prop) => getComputedStyle(el).getPropertyValue(prop), property);
}

describe("the stylesheet", () => {
  test("loads the web fonts before anything else", async () => {
    const first = await page.evaluate(() => {
      // The sheet that carries the design tokens is the interface's stylesheet.
      const sheet = [...document.styleSheets].find((s) =>
        [...s.cssRules].some((r) => r.cssText.includes("--surface-card:")),
      );
      const rule = sheet?.cssRules[0];
      return rule instanceof CSSImportRule ? rule.href : null;
    });
    expect(first).toContain("fonts.googleapis.com/css2?family=Geist");
  });

  test.each([
    ["light", "rgb(244, 245, 247)", "rgb(11, 13, 18)", "light"],
    ["dark", "rgb(11, 13, 18)", "rgb(236, 238, 242)", "dark"],
  ])("the %s theme sets the tokens and the colour scheme", async (theme, bg, ink, scheme) => {
    await setRoot({ "data-theme": theme });
    expect(await style("body", "background-color")).toBe(bg);
    expect(await style("body", "color")).toBe(ink);
    expect(await style("html", "color-scheme")).toBe(scheme);
  });

  test("the desktop build uses the system font, keeps mono figures and limits selection", async () => {
    await setRoot({ "data-platform": null, "data-os": null });
    expect(await style("body", "font-family")).toMatch(/^Geist,/);
    await setRoot({ "data-platform": "desktop", "data-os": "mac" });
    expect(await style("body", "font-family")).toMatch(/^-apple-system/);
    expect(await style("#figure", "font-family")).toMatch(/^"Geist Mono"/);
    expect(await style("#header", "user-select")).toBe("none");
    expect(await style("#main", "user-select")).toBe("text");
    expect(await style("#header", "padding-left")).toBe("84px");
  });

  test.each([
    ["#primary", "0.4", "none"],
    ["#danger", "0.4", "none"],
    ["#writes", "0.4", "none"],
    ["#ghost", "1", "auto"],
    ["#writable", "1", "auto"],
  ])("in a read-only area %s has opacity %s and pointer events %s", async (id, opacity, pe) => {
    expect(await style(id, "opacity")).toBe(opacity);
    expect(await style(id, "pointer-events")).toBe(pe);
  });

  test("the bulk bar lifts the toast stack", async () => {
    expect(await style("#stack", "bottom")).toBe("16px");
    await page.evaluate(() => document.body.classList.add("has-bulk-bar"));
    expect(await style("#stack", "bottom")).toBe("96px");
  });

  test("reduced motion stops the animations", async () => {
    expect(await style("#animated", "animation-name")).toBe("fade-in");
    await page.emulateMedia({ reducedMotion: "reduce" });
    expect(await style("#animated", "animation-name")).toBe("none");
  });
});
