import type { Page, Request } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { collectErrors } from "./browser";
import { appOrigin, standInOrigin } from "./ports";
import { pressTwice, type SecondPress } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { failNext, standInHook } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(async () => {
  page = session.page();
  await standInHook("today", { date: "2026-12-16" });
  await standInHook("debts", {
    debts: workedDebts,
    plan: { strategy: "AVALANCHE", extraCents: 5_000 },
  });
});

const terms = {
  mask: null,
  subtype: null,
  aprs: [],
  interestRateBps: 0,
  isOverdue: false,
  lastPaymentCents: null,
  lastPaymentDate: null,
  originationPrincipalCents: null,
  expectedPayoffDate: null,
};

// The worked plan at 0 %: $100 at $20 a month and $500 at $10 a month, $50 extra.
const workedDebts = [
  {
    ...terms,
    accountId: "A",
    name: "Card A",
    origin: "MANUAL",
    kind: "LOAN",
    balanceCents: 10_000,
    minimumPaymentCents: 2_000,
    nextDueDate: "2026-12-05",
  },
  {
    ...terms,
    accountId: "B",
    name: "Loan B",
    origin: "PLAID",
    kind: "CREDIT",
    balanceCents: 50_000,
    minimumPaymentCents: 1_000,
    nextDueDate: "2026-12-20",
  },
];

async function openDebts(email = "owner@talvik.test"): Promise<void> {
  await signInAs(page, email);
  await openFromSidebar(page, "Debts");
  await page.locator('[data-tour="debts"]').waitFor();
}

/** The figure under a label of the plan's facts row. */
const fact = (label: string) => page.locator(`span:text-is("${label}") + span`).first();
const saveButton = () => page.getByRole("button", { name: "Save plan" });
const extraField = () => page.getByLabel("Extra a month");

function planSave(): Promise<Request> {
  return page.waitForRequest(
    (r) => r.url().endsWith("/api/plaid/debts/plan") && r.method() === "PUT",
  );
}

test("the worked plan: its months and first payments, a quick add, a save that holds", async () => {
  const errors = collectErrors(page);
  await openDebts();
  expect(await fact("Debt-free").textContent()).toBe("Jul 2027");
  expect(await fact("Minimums only").textContent()).toBe("Jan 2031");
  expect(await fact("Total paid").textContent()).toBe("$600.00");
  expect(await page.getByTestId("pay-row-B").innerText()).toMatch(
    /Dec 20\s+Loan B\s+\$10\.00\s+\$50\.00\s+\$60\.00/,
  );
  expect(await page.getByTestId("pay-row-A").innerText()).toMatch(
    /Dec 5\s+Card A\s+\$20\.00\s+—\s+\$20\.00/,
  );
  expect(await page.getByTestId("pay-total").innerText()).toMatch(
    /Total\s+\$30\.00\s+\$50\.00\s+\$80\.00/,
  );

  await page.getByRole("button", { name: "+$50" }).click();
  await page.locator('span:text-is("Debt-free") + span:text-is("Apr 2027")').waitFor();
  const sent = planSave();
  await saveButton().click();
  expect((await sent).postDataJSON()).toEqual({
    strategy: "AVALANCHE",
    extraCents: 10_000,
    order: [],
    minimumOnly: [],
  });
  await page.getByText("Payoff plan saved").waitFor();
  await saveButton().waitFor({ state: "detached" });

  // Leaving and coming back loads the stored plan again.
  const sidebar = page.getByRole("navigation", { name: "Main navigation" });
  await sidebar.getByRole("link", { name: "Budgets" }).click();
  await sidebar.getByRole("link", { name: "Debts" }).click();
  await page.locator('[data-tour="debts"]').waitFor();
  expect(await extraField().inputValue()).toBe("100");
  expect(await fact("Debt-free").textContent()).toBe("Apr 2027");
  expect(await saveButton().count()).toBe(0);
  expect(errors).toEqual([]);
});

test("in the custom order a keyboard move on a drag handle changes the order sent", async () => {
  await openDebts();
  await page.locator('[data-demo="strategy-CUSTOM"]').click();
  const handle = page.getByRole("button", { name: "Drag Card A" });
  await handle.focus();
  // Each step waits for what a screen reader hears, so the next key meets a settled drag.
  const heard = (text: string) => page.getByText(text).waitFor({ state: "attached" });
  await page.keyboard.press("Space");
  await page.locator('[aria-label="Drag Card A"][aria-pressed="true"]').waitFor();
  await page.keyboard.press("ArrowDown");
  await heard("Card A is over Loan B.");
  await page.keyboard.press("Space");
  await heard("Card A dropped at Loan B.");
  await page.locator('[data-sortable-index="0"]').getByText("Loan B").waitFor();
  const sent = planSave();
  await saveButton().click();
  expect((await sent).postDataJSON()).toMatchObject({ strategy: "CUSTOM", order: ["B", "A"] });
  await saveButton().waitFor({ state: "detached" });
});

test("a manual and a linked debt are saved through their own endpoints", async () => {
  await openDebts();
  const card = (name: string) => page.getByRole("article", { name });

  await card("Card A").getByTestId("debt-card-edit").click();
  await card("Card A").getByLabel("APR").fill("6.25");
  const manual = page.waitForRequest((r) => r.method() === "PATCH");
  await card("Card A").getByRole("button", { name: "Save" }).click();
  const manualRequest = await manual;
  expect(manualRequest.url()).toBe(`${standInOrigin}/api/plaid/manual/accounts/A`);
  expect(manualRequest.postDataJSON()).toMatchObject({ liability: { interestRateBps: 625 } });
  await card("Card A").getByText("6.25%").waitFor();

  await card("Loan B").getByTestId("debt-card-edit").click();
  await card("Loan B").getByLabel("Minimum payment").fill("15");
  const linked = page.waitForRequest((r) => r.method() === "PATCH");
  await card("Loan B").getByRole("button", { name: "Save" }).click();
  const linkedRequest = await linked;
  expect(linkedRequest.url()).toBe(`${standInOrigin}/api/plaid/debts/B/liability`);
  expect(linkedRequest.postDataJSON()).toMatchObject({ minimumPaymentCents: 1_500 });
  await card("Loan B").getByText("$15.00").waitFor();
});

test("a failed plan save keeps the draft and its changes", async () => {
  await openDebts();
  await page.getByRole("button", { name: "+$50" }).click();
  await failNext("/api/plaid/debts/plan", 500, "Plan store down");
  await saveButton().click();
  await page.getByText("Plan store down").waitFor();
  expect(await saveButton().isEnabled()).toBe(true);
  expect(await extraField().inputValue()).toBe("100");
  expect(await fact("Debt-free").textContent()).toBe("Apr 2027");
});

test("a member who may only view can try a plan but not save it", async () => {
  await openDebts("viewer@talvik.test");
  await page.getByRole("button", { name: "+$50" }).click();
  await saveButton().waitFor();
  expect(await saveButton().isDisabled()).toBe(true);
  expect(await page.getByTestId("debt-card-edit").count()).toBe(0);
  expect(page.url()).toBe(`${appOrigin}/debts`);
});

test("the chosen strategy's badge is never clipped, even once Clear and Reset appear", async () => {
  const errors = collectErrors(page);
  await openDebts();
  await page.getByRole("button", { name: "+$50" }).click();
  await page.getByRole("button", { name: "Clear extra" }).waitFor();
  const card = page.locator("[data-demo^='strategy-'][aria-pressed='true']");
  const badge = card.getByText("Selected", { exact: true });
  // The cards narrow with the window: the badge must fit down to the window's least width.
  for (const width of [1280, 1024, 900]) {
    await page.setViewportSize({ width, height: 800 });
    await expect
      .poll(async () => {
        const [cardBox, badgeBox] = await Promise.all([card.boundingBox(), badge.boundingBox()]);
        if (!cardBox || !badgeBox) return `not laid out at ${width}`;
        const inside = badgeBox.x + badgeBox.width <= cardBox.x + cardBox.width;
        const whole = await badge.evaluate((e) => e.scrollWidth <= e.clientWidth);
        return inside && whole ? "whole" : `clipped at ${width}`;
      })
      .toBe("whole");
  }
  expect(errors).toEqual([]);
});

// Each step of the extra, pressed twice at one spot as a person presses a stepper: both presses
// reach the same button, whatever the first one made appear ("Reset to …") or disappear.
const extraSteps = [
  { button: "Decrease extra by $25", leaves: "150" },
  { button: "Increase extra by $25", leaves: "250" },
  { button: "+$50", leaves: "300" },
  { button: "+$100", leaves: "400" },
  { button: "+$250", leaves: "700" },
  // The second press meets Clear disabled at $0.
  { button: "Clear extra", leaves: "0" },
  // After +$50; the second press meets the place where Reset was, now empty.
  { button: "Reset extra to $200.00", first: "+$50", leaves: "200" },
];
// Both widths with the second press as a double-click's; the wide one also as a click of its own.
const extraCases = [
  ...[1280, 900].flatMap((width) =>
    extraSteps.map((step) => ({
      width,
      ...step,
      first: step.first ?? null,
      second: "double" as SecondPress,
    })),
  ),
  ...extraSteps.map((step) => ({
    width: 1280,
    ...step,
    first: step.first ?? null,
    second: "single" as SecondPress,
  })),
];

test.each(extraCases)(
  "at $width px wide, $button pressed twice (second press $second) from a saved 200 leaves $leaves",
  async ({ width, button, first, leaves, second }) => {
    await page.setViewportSize({ width, height: width === 900 ? 700 : 800 });
    await standInHook("debts", {
      debts: workedDebts,
      plan: { strategy: "AVALANCHE", extraCents: 20_000 },
    });
    await openDebts();
    if (first) {
      await page.getByRole("button", { name: first, exact: true }).click();
      await expect.poll(() => extraField().inputValue()).not.toBe("200");
    }
    await pressTwice(page.getByRole("button", { name: button, exact: true }), { second });
    await expect.poll(() => extraField().inputValue()).toBe(leaves);
  },
);
