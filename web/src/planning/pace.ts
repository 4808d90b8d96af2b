// This month's spending so far against the typical month of the three before it.
import { addMonths, dayNumber, monthDayCount, monthKey } from "../domain/dates";
import { outflowCents, type SpendingTransaction } from "../domain/spending";
import { roundHalfUp } from "./rounding";
import { compareKeys } from "./textOrder";
import type { SpendingPace } from "./types";

/** The middle value; the rounded mean of the middle two for an even count. */
export function median(values: readonly number[]): number | null {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  const upper = sorted[middle] ?? 0;
  if (sorted.length % 2 === 1) return upper;
  return roundHalfUp(((sorted[middle - 1] ?? 0) + upper) / 2);
}

/** How many earlier months make up the typical month. */
const historyMonths = 3;

export function buildSpendingPace(
  transactions: readonly SpendingTransaction[],
  today: string,
): SpendingPace {
  const month = monthKey(today);
  const dayOfMonth = dayNumber(today);
  const daysInMonth = monthDayCount(month);
  const history = Array.from({ length: historyMonths }, (_, i) => ({
    month: addMonths(month, -(i + 1)),
    totalCents: 0,
    toDateCents: 0,
  }));

  let spentCents = 0;
  for (const tx of transactions) {
    const cents = outflowCents(tx);
    if (!(cents > 0)) continue;
    const txMonth = monthKey(tx.date);
    if (txMonth === month) {
      if (compareKeys(tx.date, today) <= 0) spentCents += cents;
      continue;
    }
    const earlier = history.find((h) => h.month === txMonth);
    if (!earlier) continue;
    earlier.totalCents += cents;
    if (dayNumber(tx.date) <= dayOfMonth) earlier.toDateCents += cents;
  }

  const withSpending = history.filter((h) => h.totalCents > 0);
  return {
    month,
    dayOfMonth,
    daysInMonth,
    spentCents,
    typicalToDateCents: median(withSpending.map((h) => h.toDateCents)),
    typicalMonthCents: median(withSpending.map((h) => h.totalCents)),
    projectedCents: roundHalfUp((spentCents / dayOfMonth) * daysInMonth),
    today,
  };
}
