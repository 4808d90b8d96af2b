// What the budgets page derives from a month: a card's fill, the day's mark and the pace,
// the month in the address, the limit as typed, and a limit changed in place. The month in the
// address is also read by the tour's demo planning data.

import { monthRange } from "../domain/dates";
import { amountInputText } from "../domain/money";
import { maxAmountCents, maxAmountMessage, parseMoney } from "../ui/parsers";
import type { BudgetLine, BudgetMonth } from "./types";

/** Categories never offered for a new budget: money moving, not money spent. */
export const excludedCategories: readonly string[] = ["TRANSFER_IN", "TRANSFER_OUT", "INCOME"];

export const topTransactionCount = 3;

export const monthKeyPattern = /^\d{4}-(0[1-9]|1[0-2])$/;

/** The month the address names, or the current month for anything else. */
export function monthFromQuery(value: string | null, currentMonth: string): string {
  return value !== null && monthKeyPattern.test(value) ? value : currentMonth;
}

type MonthDays = Pick<BudgetMonth, "current" | "dayOfMonth" | "daysInMonth">;

export type BudgetFill = { fill: number; tick: number | null; over: boolean; ahead: boolean };

/** How full the bar is and where today stands in the month (current month only). */
export function budgetFill(line: BudgetLine, month: MonthDays): BudgetFill {
  // A zero limit is full once anything is spent; no NaN reaches the bar.
  const ratio =
    line.limitCents > 0 ? line.spentCents / line.limitCents : line.spentCents > 0 ? 1 : 0;
  const fill = Math.min(ratio, 1) * 100;
  const tick = month.current ? (month.dayOfMonth / month.daysInMonth) * 100 : null;
  return { fill, tick, over: line.over, ahead: tick !== null && !line.over && fill > tick };
}

export type BudgetPace = { dailyCents: number; projectedCents: number; overByCents: number | null };

/** Spending so far, carried to the month's end at the same daily rate. */
export function budgetPace(line: BudgetLine, month: MonthDays): BudgetPace | null {
  if (!month.current || month.dayOfMonth < 1) return null;
  const dailyCents = Math.round(line.spentCents / month.dayOfMonth);
  const projectedCents = Math.max(dailyCents * month.daysInMonth, line.spentCents);
  const overBy = projectedCents - line.limitCents;
  return { dailyCents, projectedCents, overByCents: overBy > 0 ? overBy : null };
}

/** The editor's starting text: whole dollars without decimals, else two decimals. */
export function limitText(cents: number | null): string {
  return cents === null ? "" : amountInputText(cents);
}

export const limitMessage = "Enter an amount above zero";

/**
 * The typed limit in cents, or the message that refuses it. Exponents, hex and amounts under a
 * cent are refused like any other text that is no amount above zero, with the same message.
 */
export function parseLimit(text: string): { cents: number } | { error: string } {
  const cents = parseMoney(text.replace(/[$,\s]/g, ""));
  if (cents === null) return { error: limitMessage };
  return cents > maxAmountCents ? { error: maxAmountMessage } : { cents };
}

/** The month with one category's limit changed at once; a category without a line is left. */
export function withLimit(month: BudgetMonth, category: string, limitCents: number): BudgetMonth {
  if (!month.budgeted.some((line) => line.category === category)) return month;
  const budgeted = month.budgeted.map((line) =>
    line.category === category
      ? {
          ...line,
          limitCents,
          remainingCents: limitCents - line.spentCents,
          over: line.spentCents > limitCents,
        }
      : line,
  );
  return {
    ...month,
    budgeted,
    budgetedLimitCents: budgeted.reduce((sum, line) => sum + line.limitCents, 0),
  };
}

/** The categories "+ Add budget" offers: the month's, without a line and not excluded. */
export function addableCategories(month: BudgetMonth): string[] {
  const budgeted = new Set(month.budgeted.map((line) => line.category));
  return month.categories.filter(
    (category) => !budgeted.has(category) && !excludedCategories.includes(category),
  );
}

/** The list filter of a card's transactions: its category (or none) within the month. */
export function cardQuery(category: string | null, month: string): string {
  const { from, to } = monthRange(month);
  const which =
    category === null ? "uncategorized=true" : `category=${encodeURIComponent(category)}`;
  return `${which}&from=${from}&to=${to}`;
}
