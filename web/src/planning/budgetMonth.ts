// One month of spending against the household's category limits.
import { dayNumber, monthDayCount, monthKey } from "../domain/dates";
import { outflowParts, type SpendingTransaction } from "../domain/spending";
import { compareText } from "./textOrder";
import type { BudgetLine, BudgetMonth, UnbudgetedLine } from "./types";

/**
 * How full a budget is, for ordering. A zero limit is empty while nothing is spent and
 * endlessly over once anything is, so no NaN reaches the sort.
 */
function fillRatio(line: BudgetLine): number {
  if (line.limitCents === 0) return line.spentCents === 0 ? 0 : Number.POSITIVE_INFINITY;
  return line.spentCents / line.limitCents;
}

/** Outflow per category in the month; null holds uncategorised spending. */
function spendingByCategory(
  transactions: readonly SpendingTransaction[],
  month: string,
): Map<string | null, number> {
  const spending = new Map<string | null, number>();
  for (const tx of transactions) {
    if (monthKey(tx.date) !== month) continue;
    for (const part of outflowParts(tx)) {
      const category = part.category || null;
      spending.set(category, (spending.get(category) ?? 0) + part.cents);
    }
  }
  return spending;
}

/**
 * @param limits category name to monthly limit in cents, in the household's order
 */
export function buildBudgetMonth(
  limits: ReadonlyMap<string, number>,
  transactions: readonly SpendingTransaction[],
  categories: readonly string[],
  month: string,
  today: string,
): BudgetMonth {
  const spending = spendingByCategory(transactions, month);

  const budgeted: BudgetLine[] = [];
  for (const [category, limitCents] of limits) {
    const spentCents = spending.get(category) ?? 0;
    budgeted.push({
      category,
      limitCents,
      spentCents,
      remainingCents: limitCents - spentCents,
      over: spentCents > limitCents,
    });
  }
  budgeted.sort((a, b) => {
    const ra = fillRatio(a);
    const rb = fillRatio(b);
    return ra > rb ? -1 : ra < rb ? 1 : compareText(a.category, b.category);
  });

  const unbudgeted: UnbudgetedLine[] = [];
  for (const [category, spentCents] of spending) {
    if (category === null || !limits.has(category)) unbudgeted.push({ category, spentCents });
  }
  unbudgeted.sort(
    (a, b) => b.spentCents - a.spentCents || compareText(a.category ?? "", b.category ?? ""),
  );

  let budgetedLimitCents = 0;
  let budgetedSpentCents = 0;
  for (const line of budgeted) {
    budgetedLimitCents += line.limitCents;
    budgetedSpentCents += line.spentCents;
  }
  const unbudgetedSpentCents = unbudgeted.reduce((sum, line) => sum + line.spentCents, 0);

  return {
    month,
    today,
    current: monthKey(today) === month,
    dayOfMonth: dayNumber(today),
    daysInMonth: monthDayCount(month),
    budgeted,
    unbudgeted,
    budgetedLimitCents,
    budgetedSpentCents,
    unbudgetedSpentCents,
    totalSpentCents: budgetedSpentCents + unbudgetedSpentCents,
    categories: [...categories],
  };
}
