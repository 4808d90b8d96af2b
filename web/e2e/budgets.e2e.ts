import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { afterAnswer } from "./browser";
import { planningSuite } from "./planningSession";
import { delayNext, failNext } from "./standIn";

const session = planningSuite("Budgets", (p) => p.getByText("March 2026").waitFor());
let page: Page;
let errors: string[];
beforeEach(() => {
  ({ page, errors } = session);
});

const thisMonth = () => page.getByRole("button", { name: "This month" });
const card = (name: string) => page.getByRole("article", { name });

test("the month stepper writes the month into the address and history steps back", async () => {
  expect(await thisMonth().isDisabled()).toBe(true);
  await page.getByRole("button", { name: "Previous month", exact: true }).click();
  await page.getByText("February 2026").waitFor();
  expect(new URL(page.url()).searchParams.get("month")).toBe("2026-02");
  expect(await thisMonth().isEnabled()).toBe(true);
  // A past month counts no days.
  await page.getByText("10 of 31").waitFor({ state: "detached" });
  await page.getByRole("button", { name: "Next month", exact: true }).click();
  await page.getByText("March 2026").waitFor();
  expect(new URL(page.url()).searchParams.has("month")).toBe(false);
  await page.goBack();
  await page.getByText("February 2026").waitFor();
  await thisMonth().click();
  await page.getByText("March 2026").waitFor();
  expect(errors).toEqual([]);
});

test("a limit is saved in place", async () => {
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  const field = page.getByLabel("Limit", { exact: true });
  expect(await field.inputValue()).toBe("60");
  const saved = page.waitForRequest((r) => r.method() === "PUT");
  await field.fill("75");
  await field.press("Enter");
  expect((await saved).postDataJSON()).toEqual({
    category: "ENTERTAINMENT",
    month: "2026-03",
    limitCents: 7_500,
  });
  await page.getByText("Budget saved").waitFor();
  await card("Entertainment")
    .getByRole("button", { name: "Edit limit for Entertainment" })
    .waitFor();
  expect(await card("Entertainment").getByText("of $75.00").count()).toBe(1);
});

test("a refused save puts the figures back and keeps the editor open", async () => {
  const header = page.getByText("Spent this month").locator("..");
  const before = await header.textContent();
  await failNext("/api/plaid/budgets", 500, "Budgets are down");
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("900");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByText("Budgets are down").waitFor();
  await page.getByLabel("Limit", { exact: true }).waitFor();
  expect(await header.textContent()).toBe(before);
});

test("“Infinity” is refused and sends nothing", async () => {
  const puts: string[] = [];
  page.on("request", (r) => {
    if (r.method() === "PUT") puts.push(r.url());
  });
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("Infinity");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByRole("alert").filter({ hasText: "Enter an amount above zero" }).waitFor();
  await page.getByLabel("Limit", { exact: true }).fill("1000000001");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByText("Enter an amount up to $1,000,000,000.").waitFor();
  await page.getByLabel("Limit", { exact: true }).press("Escape");
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).waitFor();
  expect(puts).toEqual([]);
});

test("the read for a month already left runs to its end, and its answer is not shown", async () => {
  await delayNext("/api/plaid/budgets", 2_000);
  const left = page.waitForResponse((r) => r.url().includes("/api/plaid/budgets?month=2026-02"));
  const current = page.waitForResponse((r) => r.url().includes("/api/plaid/budgets?month=2026-03"));
  await page.getByRole("button", { name: "Previous month", exact: true }).click();
  await page.getByRole("button", { name: "Next month", exact: true }).click();
  await afterAnswer(page, current);
  await afterAnswer(page, left);
  await page.getByText("March 2026").waitFor();
  // Only the current month counts its days.
  await page.getByText("10 of 31").waitFor();
});

test("“+ Add budget” offers no budgeted, transfer or income category, and budgets a new one", async () => {
  await page.getByRole("button", { name: "+ Add budget" }).click();
  await page.getByText("Budget a category").waitFor();
  const offered = await page
    .getByText("Budget a category")
    .locator("..")
    .getByRole("button")
    .allTextContents();
  for (const hidden of [
    "Entertainment",
    "Loan payments",
    "Transfer in",
    "Transfer out",
    "Income",
  ]) {
    expect(offered).not.toContain(hidden);
  }
  await page.getByRole("button", { name: "Rent and utilities" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("300");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await card("Rent and utilities").getByText("of $300.00").waitFor();
  expect(errors).toEqual([]);
});
