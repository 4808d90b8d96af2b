import { bench, describe } from "vitest";
import { addDays } from "../domain/dates";
import type { SpendingTransaction } from "../domain/spending";
import { buildBudgetMonth } from "./budgetMonth";
import { buildPayoffPlan } from "./payoff";
import type { PayoffDebt } from "./types";

const today = "2026-12-16";

// Twenty debts whose minimums barely cover their interest, so every simulation runs the
// full 600 months.
const debts: PayoffDebt[] = Array.from({ length: 20 }, (_, i) => ({
  accountId: `debt-${i}`,
  name: `Debt ${i}`,
  balanceCents: 500_000 + i * 37_000,
  effectiveAprBps: 1_200 + i * 90,
  minimumPaymentCents: i === 0 ? 100 : 8_000 + i * 250,
  payoffPosition: i % 3 === 0 ? i : null,
  minimumOnly: i % 7 === 6,
}));

const categories = ["Groceries", "Dining", "Transport", "Subscriptions", "Rent", "Travel", "Gifts"];
const transactions: SpendingTransaction[] = Array.from({ length: 30_000 }, (_, i) => ({
  amountCents: i % 11 === 0 ? 250_000 : -((i * 7_919) % 20_000) - 1,
  date: addDays("2026-12-01", -(i % 400)),
  category: i % 13 === 0 ? null : (categories[i % categories.length] ?? null),
  categoryDetailed: null,
  paired: i % 17 === 0,
  splits:
    i % 29 === 0
      ? [
          { amountCents: -1, category: "Gifts" },
          { amountCents: -2, category: null },
        ]
      : [],
}));
const limits = new Map(categories.slice(0, 5).map((c, i) => [c, 40_000 + i * 5_000]));

describe("planning", () => {
  bench("buildPayoffPlan, 20 debts, 600 months", () => {
    buildPayoffPlan(debts, { strategy: "AVALANCHE", extraCents: 0 }, today);
  });
  bench("buildBudgetMonth, 30,000 transactions", () => {
    buildBudgetMonth(limits, transactions, categories, "2026-11", today);
  });
});
