import { expect, test } from "vitest";
import {
  addableCategories,
  budgetFill,
  budgetPace,
  cardQuery,
  monthFromQuery,
  parseLimit,
  withLimit,
} from "./budgetFigures";
import type { BudgetLine, BudgetMonth } from "./types";

const line = (spentCents: number, limitCents: number): BudgetLine => ({
  category: "FOOD_AND_DRINK",
  limitCents,
  spentCents,
  remainingCents: limitCents - spentCents,
  over: spentCents > limitCents,
});
const day10 = { current: true, dayOfMonth: 10, daysInMonth: 30 };
const pastMonth = { current: false, dayOfMonth: 10, daysInMonth: 30 };

test.each([
  [
    "day 10 of 30, half spent",
    line(5_000, 10_000),
    day10,
    { fill: 50, over: false, ahead: true },
    33.3,
  ],
  ["over", line(12_000, 10_000), day10, { fill: 100, over: true, ahead: false }, 33.3],
  ["exactly on pace", line(10_000, 30_000), day10, { over: false, ahead: false }, 33.3],
  ["a past month", line(5_000, 10_000), pastMonth, { fill: 50, over: false, ahead: false }, null],
  [
    "a zero limit with spending",
    line(500, 0),
    pastMonth,
    { fill: 100, over: true, ahead: false },
    null,
  ],
  [
    "a zero limit without spending",
    line(0, 0),
    pastMonth,
    { fill: 0, over: false, ahead: false },
    null,
  ],
])("budgetFill: %s", (_case, budget, days, expected, tick) => {
  const fill = budgetFill(budget, days);
  expect(fill).toMatchObject(expected);
  if (tick === null) expect(fill.tick).toBeNull();
  else expect(fill.tick).toBeCloseTo(tick, 1);
});

test.each([
  [
    "day 10 of 30",
    line(5_000, 10_000),
    day10,
    { dailyCents: 500, projectedCents: 15_000, overByCents: 5_000 },
  ],
  [
    "on course",
    line(1_000, 10_000),
    day10,
    { dailyCents: 100, projectedCents: 3_000, overByCents: null },
  ],
  [
    "exactly on pace",
    line(10_000, 30_000),
    day10,
    { dailyCents: 1_000, projectedCents: 30_000, overByCents: null },
  ],
  ["a past month", line(5_000, 10_000), pastMonth, null],
  ["day 0", line(5_000, 10_000), { ...day10, dayOfMonth: 0 }, null],
])("budgetPace: %s", (_case, budget, days, expected) => {
  expect(budgetPace(budget, days)).toEqual(expected);
});

test.each([
  ["1250", { cents: 125_000 }],
  ["$1,250.5", { cents: 125_050 }],
  [" 42 ", { cents: 4_200 }],
  ["Infinity", { error: "Enter an amount above zero" }],
  ["1e400", { error: "Enter an amount above zero" }],
  ["0.004", { error: "Enter an amount above zero" }],
  ["1 000", { cents: 100_000 }],
  ["$ 1,000.5", { cents: 100_050 }],
  ["0x10", { error: "Enter an amount above zero" }],
  ["1e3", { error: "Enter an amount above zero" }],
  ["0", { error: "Enter an amount above zero" }],
  ["-5", { error: "Enter an amount above zero" }],
  ["lots", { error: "Enter an amount above zero" }],
  ["1000000000", { cents: 100_000_000_000 }],
  ["1000000000.01", { error: "Enter an amount up to $1,000,000,000." }],
])("the limit %j", (typed, expected) => {
  expect(parseLimit(typed)).toEqual(expected);
});

test.each([
  ["2026-03", "2026-03"],
  ["2026-13", "2026-12"],
  ["2026-3", "2026-12"],
  ["March", "2026-12"],
  [null, "2026-12"],
])("month %s in the address shows %s", (value, shown) => {
  expect(monthFromQuery(value, "2026-12")).toBe(shown);
});

const month: BudgetMonth = {
  month: "2026-03",
  today: "2026-03-10",
  current: true,
  dayOfMonth: 10,
  daysInMonth: 31,
  budgeted: [
    { ...line(12_000, 10_000), category: "FOOD_AND_DRINK" },
    { ...line(1_000, 5_000), category: "Coffee" },
  ],
  unbudgeted: [],
  budgetedLimitCents: 15_000,
  budgetedSpentCents: 13_000,
  unbudgetedSpentCents: 0,
  totalSpentCents: 13_000,
  categories: [
    "Coffee",
    "FOOD_AND_DRINK",
    "INCOME",
    "Kids",
    "TRANSFER_IN",
    "TRANSFER_OUT",
    "TRAVEL",
  ],
};

test("a new limit changes its line and the month's sum at once", () => {
  const changed = withLimit(month, "FOOD_AND_DRINK", 20_000);
  expect(changed.budgeted[0]).toEqual({
    category: "FOOD_AND_DRINK",
    limitCents: 20_000,
    spentCents: 12_000,
    remainingCents: 8_000,
    over: false,
  });
  expect(changed.budgetedLimitCents).toBe(25_000);
  expect(withLimit(month, "Kids", 1_000)).toBe(month);
});

test("a new budget is offered only for unbudgeted spending categories", () => {
  expect(addableCategories(month)).toEqual(["Kids", "TRAVEL"]);
});

test.each([
  ["Home & garden", "category=Home%20%26%20garden&from=2026-02-01&to=2026-02-28"],
  [null, "uncategorized=true&from=2026-02-01&to=2026-02-28"],
])("the card query of %s", (category, query) => {
  expect(cardQuery(category, "2026-02")).toBe(query);
});
