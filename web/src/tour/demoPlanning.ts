// The tour's budgets, savings goals and debt, built by the same planning maths as the pages'.

import { addDays, monthKey } from "../domain/dates";
import { monthFromQuery } from "../planning/budgetFigures";
import { buildBudgetMonth } from "../planning/budgetMonth";
import { buildDebtsOverview } from "../planning/debtsOverview";
import { buildSavings } from "../planning/savings";
import type {
  BalanceRecord,
  BudgetMonth,
  DebtInput,
  DebtsOverview,
  SavingsState,
} from "../planning/types";
import { DEMO_CARD, DEMO_CATEGORIES, DEMO_CHECKING, DEMO_SAVINGS, demoToday } from "./demoSeeds";
import { demoHistory } from "./demoTransactions";

const budgetLimits: ReadonlyMap<string, number> = new Map([
  ["Dining", 25_000],
  ["Groceries", 40_000],
  ["Transport", 15_000],
  ["Subscriptions", 5_000],
]);

/** The month asked for, or this month when none (or none readable) is given. */
export function demoBudgets(month: string | null): BudgetMonth {
  const today = demoToday();
  const shown = monthFromQuery(month, monthKey(today));
  return buildBudgetMonth(budgetLimits, demoHistory(), DEMO_CATEGORIES, shown, today);
}

const savingsHistoryDays = 60;
const savingsDailyRiseCents = 1_400;

/** Sixty days of the savings balance, rising by the same amount each day up to today's. */
export function demoSavingsHistory(): BalanceRecord[] {
  const today = demoToday();
  const last = savingsHistoryDays - 1;
  return Array.from({ length: savingsHistoryDays }, (_, n) => ({
    accountId: DEMO_SAVINGS.id,
    date: addDays(today, n - last),
    currentCents: DEMO_SAVINGS.currentCents - (last - n) * savingsDailyRiseCents,
  }));
}

export function demoSavings(): SavingsState {
  const today = demoToday();
  const accounts = [
    { account: DEMO_CHECKING, savingsPool: false },
    { account: DEMO_SAVINGS, savingsPool: true },
  ].map(({ account: { id, name, mask, subtype, currentCents }, savingsPool }) => ({
    id,
    name,
    mask,
    subtype,
    currentCents,
    savingsPool,
  }));
  const goals = [
    {
      id: "demo-goal-emergency",
      name: "Emergency fund",
      targetCents: 1_000_000,
      targetDate: null,
      position: 0,
    },
    {
      id: "demo-goal-japan",
      name: "Japan trip",
      targetCents: 400_000,
      targetDate: addDays(today, 240),
      position: 1,
    },
  ];
  return buildSavings(accounts, goals, demoSavingsHistory(), today);
}

/** The card as the one debt, under the default payoff plan. */
export function demoDebts(): DebtsOverview {
  const today = demoToday();
  const card: DebtInput = {
    accountId: DEMO_CARD.id,
    name: DEMO_CARD.name,
    mask: DEMO_CARD.mask,
    subtype: DEMO_CARD.subtype,
    origin: "PLAID",
    kind: "CREDIT",
    editable: false,
    balanceCents: DEMO_CARD.currentCents,
    aprs: [
      { type: "purchase_apr", aprBps: 2_399, balanceSubjectToAprCents: DEMO_CARD.currentCents },
    ],
    interestRateBps: null,
    minimumPaymentCents: 3_500,
    nextDueDate: addDays(today, 12),
    isOverdue: false,
    lastPaymentCents: 20_000,
    lastPaymentDate: addDays(today, -18),
    originationPrincipalCents: null,
    expectedPayoffDate: null,
    payoffPosition: null,
    minimumOnly: false,
  };
  return buildDebtsOverview([card], today);
}
