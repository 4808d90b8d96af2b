import type { Page, Request } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { shortDate } from "../src/ui/chartMath";
import { afterAnswer, collectErrors } from "./browser";
import { signInAs, withBrowserPage } from "./session";
import { delayNext, failNext } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(() => {
  page = session.page();
});

const accounts = () => page.getByRole("region", { name: "Accounts" });
const chartLabels = () =>
  page
    .getByRole("img", { name: "Net worth over time" })
    .locator("xpath=../following-sibling::*[1]");

test("the dashboard shows the net worth with its split, the connections and the three cards", async () => {
  const errors = collectErrors(page);
  await signInAs(page, "owner@talvik.test");
  const netWorth = page.locator("[data-tour=net-worth]");
  await netWorth.getByRole("img", { name: "Net worth over time" }).waitFor();
  expect(await netWorth.textContent()).toMatch(/assets · -\$[\d,.]+ debts/);

  await accounts()
    .getByRole("link", { name: /View all \d+ →/ })
    .waitFor();
  const rows = await accounts()
    .getByRole("link")
    .filter({ hasNotText: "View all" })
    .allTextContents();
  expect(rows.join("\n")).toMatch(/Chase.*3 accounts/);
  expect(rows.join("\n")).toMatch(/Wells Fargo.*Reconnect required · 1 account/);
  expect(rows.join("\n")).toMatch(/Capital One.*Revoked · 1 account/);
  expect(rows.join("\n")).toMatch(/American Express.*Expires in \d+ days? · 1 account/);

  await page.getByRole("link", { name: /^Chase/ }).hover();
  const breakdown = page.getByRole("tooltip");
  await breakdown.getByText("Assets").waitFor();
  expect(await breakdown.textContent()).toMatch(/Debts.*Sapphire Preferred.*Synced 2 hours ago/);

  await page.getByRole("img", { name: "Cash flow by month" }).waitFor();
  await page.getByText("Cushion after bills").waitFor();
  await page.getByText(/^[A-Z][a-z]+ pace$/).waitFor();
  await page.getByText(/^\d+ transactions$/).waitFor();
  expect(errors).toEqual([]);
});

test("the last range chosen wins, even when an earlier answer arrives later", async () => {
  await signInAs(page, "owner@talvik.test");
  await chartLabels().waitFor();
  await delayNext("/api/plaid/balances/history", 1_500);
  const slow = page.waitForResponse((r) => r.url().includes("range=3m"));
  const fast = page.waitForResponse((r) => r.url().includes("range=1y"));
  await page.getByRole("button", { name: "3M" }).click();
  await page.getByRole("button", { name: "1Y" }).click();
  const year = (await (await fast).json()) as { points: { date: string }[] };
  await afterAnswer(page, slow);
  const first = year.points[0]?.date ?? "";
  expect((await chartLabels().textContent())?.startsWith(shortDate(first))).toBe(true);
  expect(await page.getByRole("button", { name: "1Y" }).getAttribute("aria-pressed")).toBe("true");
});

test("a search typed while an earlier answer is slow lets that answer arrive, and the last text's rows stay", async () => {
  await signInAs(page, "owner@talvik.test");
  const search = page.getByRole("searchbox", { name: "Search recent activity" });
  await search.waitFor();
  await delayNext("/api/plaid/transactions", 1_500);
  // How the earlier search's request ended: answered, or cut off by the page.
  const earlier = new Promise<{ request: Request; failure: string | null }>((resolve) => {
    const isEarlier = (request: Request) => request.url().includes("search=Starbucks");
    page.on("requestfinished", (request) => {
      if (isEarlier(request)) resolve({ request, failure: null });
    });
    page.on("requestfailed", (request) => {
      if (isEarlier(request)) resolve({ request, failure: request.failure()?.errorText ?? "" });
    });
  });
  const last = page.waitForResponse((r) => r.url().includes("search=Netflix"));
  await search.fill("Starbucks");
  await search.fill("Netflix");
  await last;
  const { request, failure } = await earlier;
  expect(failure).toBeNull();
  const late = await request.response();
  expect(late?.status()).toBe(200);
  if (late) await afterAnswer(page, late);
  const rows = await page.getByTestId("transaction-row").allTextContents();
  expect(rows.length).toBeGreaterThan(0);
  for (const row of rows) expect(row).toContain("Netflix");

  await search.fill("no such merchant");
  await page.getByText("No transactions match “no such merchant”.").waitFor();
  await page.getByText("0 transactions").waitFor();
});

test("one failing insight shows only that card's line", async () => {
  await failNext("/api/plaid/insights/pace");
  await signInAs(page, "owner@talvik.test");
  await page.getByRole("alert").filter({ hasText: "Couldn't load spending pace" }).waitFor();
  await page.getByText("Cushion after bills").waitFor();
  await page.getByRole("img", { name: "Cash flow by month" }).waitFor();
  await page.getByRole("img", { name: "Net worth over time" }).waitFor();
});

test("a failing connections load replaces the dashboard with the error", async () => {
  await failNext("/api/plaid/items", 500, "Banks are unreachable");
  await signInAs(page, "owner@talvik.test");
  await page.getByText("error: Banks are unreachable").waitFor();
  expect(await page.getByRole("img", { name: "Net worth over time" }).count()).toBe(0);
});

test("clearing a search that matched nothing keeps the card, the box and its focus", async () => {
  await signInAs(page, "owner@talvik.test");
  const search = page.getByRole("searchbox", { name: "Search recent activity" });
  await search.fill("no such merchant");
  await page.getByText("No transactions match “no such merchant”.").waitFor();
  await delayNext("/api/plaid/transactions", 1_500);
  const unfiltered = page.waitForResponse(
    (r) => r.url().includes("/api/plaid/transactions") && !r.url().includes("search="),
  );
  await search.fill("");
  expect(await page.getByText("No transactions yet.").count()).toBe(0);
  // The line still speaks of the rows on screen, never of an empty search.
  expect(await page.getByText("No transactions match “no such merchant”.").count()).toBe(1);
  expect(await search.evaluate((box) => box === document.activeElement)).toBe(true);
  await unfiltered;
  await page.getByTestId("transaction-row").first().waitFor();
  expect(await search.evaluate((box) => box === document.activeElement)).toBe(true);
});
