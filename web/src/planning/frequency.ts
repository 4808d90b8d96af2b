// How often a recurring stream repeats, in days and per month.
import { roundHalfUp } from "./rounding";
import type { StreamFrequency } from "./types";

/** Days between occurrences; an irregular stream has none. */
export const frequencyDays = {
  WEEKLY: 7,
  BIWEEKLY: 14,
  SEMI_MONTHLY: 15,
  MONTHLY: 30,
  ANNUALLY: 365,
} as const satisfies Partial<Record<StreamFrequency, number>>;

/** Occurrences per month. */
export const monthlyFactors = {
  UNKNOWN: 0,
  WEEKLY: 52 / 12,
  BIWEEKLY: 26 / 12,
  SEMI_MONTHLY: 2,
  MONTHLY: 1,
  ANNUALLY: 1 / 12,
} as const satisfies Record<StreamFrequency, number>;

// Frequencies come from the service as text; an unknown one must not reach the prototype.
function lookup(table: Readonly<Record<string, number>>, frequency: string): number | null {
  return Object.hasOwn(table, frequency) ? (table[frequency] ?? null) : null;
}

/** The days between occurrences, or null for an irregular or unknown frequency. */
export function periodDays(frequency: string): number | null {
  return lookup(frequencyDays, frequency);
}

/** The amount per month: round(amount × factor), the factor taken first (26 ÷ 12, …). */
export function toMonthlyCents(frequency: string, amountCents: number): number {
  return roundHalfUp(amountCents * (lookup(monthlyFactors, frequency) ?? 0));
}
