// The transaction list under a large ledger: 30,000 generated transactions over three years.
// A measurement, not a pass/fail test: it runs only with TALVIK_BENCH=1 (make bench) and prints
// its figures.
import type { Browser, Response } from "playwright-core";
import { afterAll, beforeAll, test } from "vitest";
import { seedPassword } from "../stand-in/seed.mjs";
import { launchBrowser, newContext } from "./browser";
import { longTasksSince, longTaskTarget, now, watchLongTasks } from "./longTasks";
import { recordNetwork } from "./networkProfile";
import { lastPress, paintedWhenShown, watchPresses } from "./paintTimes";
import { standInOrigin } from "./ports";
import { SignInPage } from "./signInPage";
import { resetStandIn, serviceToken } from "./standIn";

const enabled = process.env.TALVIK_BENCH === "1";
let browser: Browser;

beforeAll(async () => {
  if (enabled) browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

/** From sending a request to the last byte of its answer: the service's time as the page met it. */
async function answerTime(response: Response): Promise<number> {
  await response.finished();
  const timing = response.request().timing();
  return Math.round(timing.responseEnd - Math.max(0, timing.requestStart));
}

async function standInTimes(): Promise<Record<string, number>> {
  const token = await serviceToken("owner@talvik.test");
  const time = async (path: string) => {
    const start = performance.now();
    const response = await fetch(`${standInOrigin}${path}`, {
      headers: { authorization: `Bearer ${token}` },
    });
    await response.arrayBuffer();
    return Math.round(performance.now() - start);
  };
  return {
    "list, all time": await time("/api/plaid/transactions"),
    "list, search": await time("/api/plaid/transactions?search=shell"),
    "list, page 600": await time("/api/plaid/transactions?page=600"),
    "export csv, all": await time("/api/reports/transactions/export?format=csv"),
    "export json, all": await time("/api/reports/transactions/export?format=json"),
  };
}

test.skipIf(!enabled)(
  "transaction list with 30,000 transactions",
  { timeout: 180_000 },
  async () => {
    await resetStandIn();
    await fetch(`${standInOrigin}/__test/plaid/transactions/generate`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ count: 30_000 }),
    });
    const context = await newContext(browser);
    await watchLongTasks(context);
    await watchPresses(context);
    const page = await context.newPage();
    const network = await recordNetwork(page);
    const signIn = new SignInPage(page);
    await signIn.open();
    await signIn.signedInAs(() => signIn.submit("owner@talvik.test", seedPassword));
    const figures: Record<string, number> = {};
    const longTasks: Record<string, number> = {};
    // Each timing's target: the answer it waits for, plus what the interface may add.
    const targets: Record<string, number> = {};
    // The same steps timed from outside the page, driver's checks and polling included.
    const driverView: Record<string, number> = {};

    // From the dashboard as a member meets it: shown, its reads answered.
    await page.waitForLoadState("networkidle");
    const firstList = page.waitForResponse((r) =>
      r.url().includes("/api/plaid/transactions?from="),
    );
    let start = await now(page);
    let painted = paintedWhenShown(page, "Showing 1–25 of");
    await page
      .getByRole("navigation", { name: "Main navigation" })
      .getByRole("link", { name: "Transactions" })
      .click();
    await page.getByText(/^Showing 1–25 of/).waitFor();
    let pressed = await lastPress(page);
    figures["navigation to first page painted (ms)"] = Math.round((await painted) - pressed);
    driverView["navigation, from the driver's click call to its noticing the rows (ms)"] =
      Math.round((await now(page)) - start);
    longTasks["longest task while navigating (ms)"] = await longTasksSince(page, start);
    // What the navigation waited for: each request's times from the press on.
    const pressedAt = await page.evaluate((from) => performance.timeOrigin + from, pressed);
    const navigation = network.linesSince(pressedAt);
    const pageFile = network.firstSince(pressedAt, /\/assets\/TransactionsPage-/);
    const listAsked = network.firstSince(pressedAt, /\/api\/plaid\/transactions\?from=/);
    const pieces = {
      "the page's file asked for": pageFile?.asked,
      "the page's file loaded": pageFile?.end,
      "the list asked for": listAsked?.asked,
      "the list sent": listAsked?.sent,
      "the list's answer in": listAsked?.end,
      "first page painted": figures["navigation to first page painted (ms)"],
    };
    targets["navigation to first page painted (ms)"] = (await answerTime(await firstList)) + 150;

    await page.getByRole("button", { name: "All", exact: true }).click();
    await page.getByText(/^Showing 1–25 of 3\d{4}$/).waitFor();

    const search = page.getByRole("searchbox", { name: "Search transactions" });
    // Listened for before typing: the last keystroke's answer may come before typing returns.
    const settled = page.waitForResponse((r) => r.url().includes("search=whole+fo"));
    start = await now(page);
    await search.pressSequentially("whole fo", { delay: 60 });
    const lastKey = await now(page);
    targets["last keystroke to list settled (ms)"] = (await answerTime(await settled)) + 100;
    await page.waitForFunction(() => {
      const rows = [...document.querySelectorAll('[data-testid="transaction-row"]')];
      return rows.length > 0 && rows.every((row) => row.textContent?.includes("Whole Foods"));
    });
    figures["last keystroke to list settled (ms)"] = Math.round((await now(page)) - lastKey);
    longTasks["longest task while typing (ms)"] = await longTasksSince(page, start);

    const secondPage = page.waitForResponse((r) => r.url().includes("page=2"));
    start = await now(page);
    painted = paintedWhenShown(page, "Showing 26–50 of");
    await page.getByRole("button", { name: "Next page" }).click();
    await page.getByText(/^Showing 26–50 of/).waitFor();
    pressed = await lastPress(page);
    figures["page change to rows painted (ms)"] = Math.round((await painted) - pressed);
    driverView["page change, from the driver's click call to its noticing the rows (ms)"] =
      Math.round((await now(page)) - start);
    targets["page change to rows painted (ms)"] = (await answerTime(await secondPage)) + 100;
    longTasks["longest task while paging (ms)"] = await longTasksSince(page, start);

    start = await now(page);
    await page.mouse.wheel(0, 4_000);
    await page.waitForTimeout(300);
    longTasks["longest task while scrolling (ms)"] = await longTasksSince(page, start);

    await search.fill("");
    await page.getByText(/^Showing 1–25 of 3\d{4}$/).waitFor();
    for (const format of ["CSV", "JSON"]) {
      start = await now(page);
      const download = page.waitForEvent("download");
      await page.getByRole("button", { name: "Export" }).click();
      await page.getByRole("menuitem", { name: new RegExp(format) }).click();
      await page.getByText("Export ready").first().waitFor();
      figures[`${format} export of all rows to "Export ready" (ms)`] = Math.round(
        (await now(page)) - start,
      );
      longTasks[`longest task during ${format} export (ms)`] = await longTasksSince(page, start);
      await download;
      await page.waitForTimeout(4_500);
    }
    await context.close();

    const service = await standInTimes();
    console.log("\n== transaction list, 30,000 transactions ==");
    for (const [name, value] of Object.entries(figures)) {
      const target = targets[name];
      console.log(`${name}: ${value}${target === undefined ? "" : ` (target < ${target} ms)`}`);
    }
    for (const [name, value] of Object.entries(longTasks))
      console.log(`${name}: ${value} ${longTaskTarget}`);
    console.log("== the same steps as the test driver sees them ==");
    for (const [name, value] of Object.entries(driverView)) console.log(`${name}: ${value}`);
    console.log("== the navigation's pieces (ms from the press; '-': file fetched before) ==");
    for (const [name, value] of Object.entries(pieces)) console.log(`${name}: ${value ?? "-"}`);
    console.log("== requests of the navigation (ms from the press) ==");
    for (const line of navigation) console.log(line);
    console.log("== stand-in answer times (ms) ==");
    for (const [name, value] of Object.entries(service)) console.log(`${name}: ${value}`);
  },
);
