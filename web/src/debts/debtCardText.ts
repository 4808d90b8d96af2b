// Texts of the debts summary and the debt cards: rate rows, due dates, plan status, the
// composition of what is owed.

import { shortDayLabel } from "../domain/dates";
import { formatMoney } from "../domain/money";
import type { Debt, NextDue, PayoffLane } from "../planning/types";
import { laneEndLabel, monthLabel } from "./monthLabel";

export const aprTypeLabels: Record<string, string> = {
  purchase_apr: "Purchase",
  balance_transfer_apr: "Balance transfer",
  cash_apr: "Cash advance",
  penalty_apr: "Penalty",
  special: "Special",
};

/** A known rate type's label; another code with blanks for underscores, first letter upper-cased. */
export function aprTypeLabel(type: string): string {
  const known = Object.hasOwn(aprTypeLabels, type) ? aprTypeLabels[type] : undefined;
  if (known !== undefined) return known;
  const words = type.replaceAll("_", " ");
  return words.charAt(0).toUpperCase() + words.slice(1);
}

export type RateRow = { label: string; aprBps: number; balanceCents: number | null };

/** One row per reported rate; else the effective rate over the balance; else none. */
export function rateRows(debt: Pick<Debt, "aprs" | "effectiveAprBps" | "balanceCents">): RateRow[] {
  if (debt.aprs.length > 0) {
    return debt.aprs.map((apr) => ({
      label: aprTypeLabel(apr.type),
      aprBps: apr.aprBps,
      balanceCents: apr.balanceSubjectToAprCents,
    }));
  }
  if (debt.effectiveAprBps === null) return [];
  return [
    { label: "Interest rate", aprBps: debt.effectiveAprBps, balanceCents: debt.balanceCents },
  ];
}

/**
 * A due date as the calendar day it names: "Feb 5" in today's year, else "Feb 2027".
 * The text is read as it stands, so no time zone can move it to another day.
 */
export function dueDateLabel(date: string | null, today: string): string {
  if (date === null) return "—";
  if (date.slice(0, 4) === today.slice(0, 4)) return shortDayLabel(date);
  return monthLabel(date.slice(0, 7));
}

export function nextPaymentText(nextDue: NextDue | null): string {
  if (nextDue === null) return "No payment scheduled";
  const day = shortDayLabel(nextDue.date);
  if (nextDue.amountCents === null) return `Payment due ${day}`;
  return `${formatMoney(nextDue.amountCents)} due ${day}`;
}

/** Where the plan leaves a debt. */
export function planStatusLabel(lane: PayoffLane): string {
  if (lane.reason !== "clears" || lane.clearMonth === null) return laneEndLabel(lane);
  const month = monthLabel(lane.clearMonth);
  return lane.minimumOnly ? `Minimum only · ${month}` : `Clears ${month}`;
}

export type CompositionSlice = { accountId: string; name: string; share: number; percent: number };

/**
 * The debts that owe something, each as its share of what they owe together. A debt in credit
 * is left out of the sum too, so the shares add up to the whole bar.
 */
export function compositionSlices(
  debts: readonly Pick<Debt, "accountId" | "name" | "balanceCents">[],
): CompositionSlice[] {
  const owing = debts.filter((debt) => debt.balanceCents > 0);
  const sum = owing.reduce((total, debt) => total + debt.balanceCents, 0);
  if (sum === 0) return [];
  return owing.map((debt) => {
    const share = debt.balanceCents / sum;
    return { accountId: debt.accountId, name: debt.name, share, percent: Math.round(share * 100) };
  });
}
