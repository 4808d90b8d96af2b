// The debts page's what-if under a large plan: 20 debts, the first of which never clears, so
// every simulation runs the full 600 months. An arrow key held on the extra field changes the
// draft on every repeat. A measurement, not a pass/fail test: it runs only with TALVIK_BENCH=1
// (make bench) and prints its figures.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { debtFreeLabel, laneEndLabel } from "../src/debts/monthLabel";
import { laneSegments, timelineAxis } from "../src/debts/timelineAxis";
import { buildPayoffPlan } from "../src/planning/payoff";
import { seedPassword } from "../stand-in/seed.mjs";
import { launchBrowser, newContext } from "./browser";
import { longTasksSince, longTaskTarget, now, watchLongTasks } from "./longTasks";
import { SignInPage } from "./signInPage";
import { resetStandIn, standInHook } from "./standIn";

const enabled = process.env.TALVIK_BENCH === "1";
let browser: Browser;

beforeAll(async () => {
  if (enabled) browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const today = "2026-12-16";
const startExtraCents = 2_500;
const stepCents = 2_500;
const repeats = 40;
// About the key-repeat rate of a desktop keyboard.
const repeatDelayMs = 33;

const debts = Array.from({ length: 20 }, (_, i) => ({
  accountId: `debt-${i}`,
  name: `Debt ${i}`,
  origin: "MANUAL",
  kind: "LOAN",
  mask: null,
  subtype: null,
  aprs: [],
  interestRateBps: 1_200 + i * 90,
  balanceCents: 500_000 + i * 37_000,
  minimumPaymentCents: i === 0 ? 100 : 8_000 + i * 250,
  nextDueDate: `2026-12-${String((i % 28) + 1).padStart(2, "0")}`,
  isOverdue: false,
  lastPaymentCents: null,
  lastPaymentDate: null,
  originationPrincipalCents: null,
  expectedPayoffDate: null,
}));

test.skipIf(!enabled)(
  "debts what-if with 20 debts over 600 months",
  { timeout: 120_000 },
  async () => {
    await resetStandIn();
    await standInHook("today", { date: today });
    await standInHook("debts", {
      debts,
      plan: { strategy: "AVALANCHE", extraCents: startExtraCents },
    });
    const context = await newContext(browser);
    await watchLongTasks(context);
    const page = await context.newPage();
    const signIn = new SignInPage(page);
    await signIn.open();
    await signIn.signedInAs(() => signIn.submit("owner@talvik.test", seedPassword));
    const figures: Record<string, number> = {};
    const longTasks: Record<string, number> = {};

    let start = await now(page);
    await page
      .getByRole("navigation", { name: "Main navigation" })
      .getByRole("link", { name: "Debts" })
      .click();
    const extra = page.getByLabel("Extra a month");
    await extra.waitFor();
    figures["navigation to the plan painted (ms)"] = Math.round((await now(page)) - start);
    longTasks["longest task opening the page (ms)"] = await longTasksSince(page, start);

    await extra.focus();
    start = await now(page);
    for (let i = 0; i < repeats; i++) await extra.press("ArrowUp", { delay: repeatDelayMs });
    const released = await now(page);

    // Once the key is released the headline reads the plan of the last value, computed here.
    const finalExtra = startExtraCents + repeats * stepCents;
    const expected = buildPayoffPlan(
      debts.map((debt) => ({
        ...debt,
        effectiveAprBps: debt.interestRateBps,
        payoffPosition: null,
        minimumOnly: false,
      })),
      { strategy: "AVALANCHE", extraCents: finalExtra },
      today,
    );
    const headline = page
      .getByText("Debt-free", { exact: true })
      .locator("xpath=following-sibling::span[1]");
    await expect.poll(() => extra.inputValue(), { timeout: 30_000 }).toBe(String(finalExtra / 100));
    await expect
      .poll(() => headline.textContent(), { timeout: 30_000 })
      .toBe(debtFreeLabel(expected.debtFreeMonth, true));
    // And so do the lanes: each bar's stretches and its "Clears" label, in plan order.
    const axis = timelineAxis(expected, today);
    const expectedLanes = expected.lanes.map((lane) => ({
      id: `payoff-lane-${lane.accountId}`,
      end: laneEndLabel(lane),
      segments: laneSegments(lane, axis).map((segment) => ({
        key: segment.key,
        left: segment.start * 100,
        width: (segment.end - segment.start) * 100,
      })),
    }));
    await expect
      .poll(async () => staleLanes(await shownLanes(page), expectedLanes), { timeout: 30_000 })
      .toEqual([]);
    figures["key released to the last plan shown (ms)"] = Math.round((await now(page)) - released);
    longTasks[`longest task holding ArrowUp, ${repeats} repeats (ms)`] = await longTasksSince(
      page,
      start,
    );
    await context.close();

    console.log("\n== debts what-if, 20 debts over 600 months ==");
    for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${value}`);
    for (const [name, value] of Object.entries(longTasks))
      console.log(`${name}: ${value} ${longTaskTarget}`);
  },
);

type ShownLane = {
  id: string;
  end: string;
  segments: { key: string; left: number; width: number }[];
};

/** The lane bars as drawn: their stretches (percentages of the axis) and "Clears" labels. */
function shownLanes(page: Page): Promise<ShownLane[]> {
  return page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>("[data-testid^='payoff-lane-']")].map((bar) => ({
      id: bar.dataset.testid ?? "",
      end: bar.parentElement?.nextElementSibling?.textContent ?? "",
      segments: [...bar.querySelectorAll<HTMLElement>("[data-segment]")].map((segment) => ({
        key: segment.dataset.segment ?? "",
        left: Number.parseFloat(segment.style.left),
        width: Number.parseFloat(segment.style.width),
      })),
    })),
  );
}

/** What differs between the lanes drawn and those expected; positions within 0.01 %. */
function staleLanes(shown: ShownLane[], expected: ShownLane[]): string[] {
  const near = (a: number, b: number) => Math.abs(a - b) < 0.01;
  const sameSegments = (a: ShownLane["segments"], b: ShownLane["segments"]) =>
    a.length === b.length &&
    a.every((s, i) => {
      const other = b[i];
      return (
        other !== undefined &&
        s.key === other.key &&
        near(s.left, other.left) &&
        near(s.width, other.width)
      );
    });
  const problems: string[] = [];
  if (shown.length !== expected.length) problems.push(`${shown.length} lanes drawn`);
  expected.forEach((lane, i) => {
    const drawn = shown[i];
    if (
      drawn?.id !== lane.id ||
      drawn.end !== lane.end ||
      !sameSegments(drawn.segments, lane.segments)
    )
      problems.push(`${lane.id}: ${JSON.stringify(drawn)}`);
  });
  return problems;
}
