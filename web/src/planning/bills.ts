// The bills due in the next 14 days against the cash available now (the dashboard's
// commitments).
import { addDays } from "../domain/dates";
import { daysBetween } from "./days";
import { periodDays } from "./frequency";
import { compareKeys } from "./textOrder";
import type { Bill, Commitments, ForecastPoint, RecurringStream } from "./types";

/** The length of the bills window after today, in days. */
export const billsWindowDays = 14;

/** What the bills window reads of a stream. */
export type BillStream = Pick<
  RecurringStream,
  | "id"
  | "label"
  | "direction"
  | "frequency"
  | "lifecycle"
  | "averageCents"
  | "predictedNextDate"
  | "missingSince"
  | "cancelEffective"
>;

export type CashAccount = {
  type: string;
  availableCents: number | null;
  currentCents: number | null;
};

/** An outgoing stream that is still alive and has a next date. */
export function isBillStream(stream: BillStream): boolean {
  return (
    stream.direction === "OUTFLOW" &&
    stream.missingSince === null &&
    stream.lifecycle !== "CANCELLED" &&
    stream.predictedNextDate !== null
  );
}

/** The household cancelled the stream with effect on or before this date. */
export function isCancelledBy(stream: BillStream, date: string): boolean {
  return (
    stream.lifecycle === "CANCELLING" &&
    stream.cancelEffective !== null &&
    compareKeys(date, stream.cancelEffective) >= 0
  );
}

/**
 * The stream's dates from today to the window's end, both included. Weekly and two-weekly
 * streams repeat inside the window; others bring at most their predicted date.
 */
export function billDates(stream: BillStream, today: string): string[] {
  let date = stream.predictedNextDate;
  if (date === null) return [];
  const end = addDays(today, billsWindowDays);
  const days = periodDays(stream.frequency);
  const step = days !== null && days <= billsWindowDays ? days : null;
  if (step !== null && compareKeys(date, today) < 0) {
    // Jump a long-past prediction straight to its first occurrence from today on.
    date = addDays(date, Math.ceil(daysBetween(date, today) / step) * step);
  }
  const dates: string[] = [];
  while (compareKeys(date, end) <= 0) {
    if (compareKeys(date, today) >= 0 && !isCancelledBy(stream, date)) dates.push(date);
    if (step === null) break;
    date = addDays(date, step);
  }
  return dates;
}

/** Every bill of the window, by date and, on one date, the larger amount first. */
export function billsWindow(streams: readonly BillStream[], today: string): Bill[] {
  const bills: Bill[] = [];
  for (const stream of streams) {
    if (!isBillStream(stream)) continue;
    for (const date of billDates(stream, today)) {
      bills.push({
        streamId: stream.id,
        label: stream.label,
        date,
        cents: Math.abs(stream.averageCents),
      });
    }
  }
  return bills.sort((a, b) => compareKeys(a.date, b.date) || b.cents - a.cents);
}

/** What the household's depository accounts hold now. */
export function availableCash(accounts: readonly CashAccount[]): number {
  let total = 0;
  for (const account of accounts) {
    if (account.type !== "depository") continue;
    total += account.availableCents ?? account.currentCents ?? 0;
  }
  return total;
}

export function buildCommitments(
  streams: readonly BillStream[],
  accounts: readonly CashAccount[],
  today: string,
  lowest: ForecastPoint | null = null,
): Commitments {
  const bills = billsWindow(streams, today);
  const availableCents = availableCash(accounts);
  const dueCents = bills.reduce((sum, bill) => sum + bill.cents, 0);
  return {
    availableCents,
    dueCents,
    cushionCents: availableCents - dueCents,
    bills,
    windowEnd: addDays(today, billsWindowDays),
    today,
    lowest,
  };
}
