import { beforeEach, expect, test } from "vitest";
import type { SpendingTransaction } from "../domain/spending";
import { stubDefaultLocale } from "../test/locales";
import { buildBudgetMonth } from "./budgetMonth";

// Names tie-break in text order, which follows the default locale.
beforeEach(() => stubDefaultLocale("en-US"));

const spend = (
  category: string | null,
  cents: number,
  date = "2026-12-08",
  over: Partial<SpendingTransaction> = {},
): SpendingTransaction => ({ amountCents: -cents, date, category, ...over });

const limits = new Map([
  ["Groceries", 40_000],
  ["Dining", 10_000],
  ["Unused", 0],
  ["Blocked", 0],
  ["books", 5_000],
  ["Auto", 5_000],
]);

const transactions: SpendingTransaction[] = [
  spend("Groceries", 19_000),
  spend("Dining", 10_000, "2026-12-01"),
  spend("Blocked", 100, "2026-12-31"),
  spend("Auto", 2_500),
  spend("books", 2_500),
  spend(null, 3_000),
  spend("", 1_000),
  spend("Travel", 4_000),
  spend("Gifts", 4_000),
  // A split counts by its parts, even under a transfer category.
  spend("TRANSFER_OUT", 6_000, "2026-12-09", {
    splits: [
      { category: "Groceries", amountCents: -1_000 },
      { category: "Pets", amountCents: -5_000 },
    ],
  }),
  // Neither transfers, income nor other months count.
  spend("TRANSFER_OUT", 50_000),
  spend("Dining", 9_999, "2026-12-02", { paired: true }),
  spend("LOAN_PAYMENTS", 7_000, "2026-12-03", {
    categoryDetailed: "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
  }),
  { amountCents: 100_000, date: "2026-12-15", category: "Groceries" },
  spend("Groceries", 30_000, "2026-11-30"),
  spend("Groceries", 30_000, "2027-01-01"),
];

test("budget lines by how full they are; a zero limit is empty or endlessly over", () => {
  const month = buildBudgetMonth(
    limits,
    transactions,
    ["Groceries", "Dining"],
    "2026-12",
    "2027-01-05",
  );
  expect(month.budgeted.map((l) => [l.category, l.spentCents])).toEqual([
    ["Blocked", 100], // 100 ÷ 0
    ["Dining", 10_000], // 1
    ["Auto", 2_500], // 0.5, ties by name in en-US order
    ["books", 2_500],
    ["Groceries", 20_000],
    ["Unused", 0], // 0 ÷ 0
  ]);
  expect(month.budgeted[0]).toEqual({
    category: "Blocked",
    limitCents: 0,
    spentCents: 100,
    remainingCents: -100,
    over: true,
  });
  expect(month.budgeted[1]).toMatchObject({ remainingCents: 0, over: false });
  expect(month.unbudgeted).toEqual([
    { category: "Pets", spentCents: 5_000 },
    { category: null, spentCents: 4_000 },
    { category: "Gifts", spentCents: 4_000 },
    { category: "Travel", spentCents: 4_000 },
  ]);
  expect(month).toMatchObject({
    month: "2026-12",
    today: "2027-01-05",
    current: false,
    dayOfMonth: 5,
    daysInMonth: 31,
    budgetedLimitCents: 60_000,
    budgetedSpentCents: 35_100,
    unbudgetedSpentCents: 17_000,
    totalSpentCents: 52_100,
    categories: ["Groceries", "Dining"],
  });
});

test("the current month with no limits and no spending", () => {
  const month = buildBudgetMonth(new Map(), [], [], "2024-02", "2024-02-29");
  expect(month).toMatchObject({
    current: true,
    dayOfMonth: 29,
    daysInMonth: 29,
    budgeted: [],
    unbudgeted: [],
    totalSpentCents: 0,
  });
});
