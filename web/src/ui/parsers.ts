import { formatYmd, monthDayCount } from "../domain/dates";

/** Decimals an amount field keeps. */
export const amountDecimals = 2;

/** The largest amount any amount field takes: $1,000,000,000. */
export const maxAmountCents = 100_000_000_000;

/** What a field says when its amount is above `maxAmountCents`. */
export const maxAmountMessage = "Enter an amount up to $1,000,000,000.";

/** An APR of 10,000 % in basis points. */
export const maxAprBps = 1_000_000;

/* ---------- dates ---------- */

/** The date text when that day exists on the calendar, else null. */
export function calendarDate(year: number, month: number, day: number): string | null {
  if (![year, month, day].every(Number.isInteger) || month < 1 || month > 12 || day < 1)
    return null;
  const month2 = String(month).padStart(2, "0");
  if (day > monthDayCount(`${String(year).padStart(4, "0")}-${month2}`)) return null;
  return formatYmd(year, month - 1, day);
}

const yearFirst = /^(\d{4})-(\d{1,2})-(\d{1,2})$/;
const monthFirst = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/;

/** Reads 2024-3-5 or 3/5/2024 (US order) as 2024-03-05; anything else gives null. */
export function parseDateInput(text: string): string | null {
  const trimmed = text.trim();
  const ymd = yearFirst.exec(trimmed);
  if (ymd) return calendarDate(Number(ymd[1]), Number(ymd[2]), Number(ymd[3]));
  const mdy = monthFirst.exec(trimmed);
  if (mdy) return calendarDate(Number(mdy[3]), Number(mdy[1]), Number(mdy[2]));
  return null;
}

/**
 * A date field that may stay empty: empty is null, a readable date its stored form, "invalid"
 * anything else, which the form refuses: sent as typed, a service that drops what it cannot
 * read would erase the date and still answer "saved".
 */
export function parseOptionalDate(text: string): string | null | "invalid" {
  if (text.trim() === "") return null;
  return parseDateInput(text) ?? "invalid";
}

/** What a form says of a date field whose text names no calendar day. */
export const dateInputMessage = "Enter dates like 2027-04-01 or 4/1/2027.";

/* ---------- amounts ---------- */

/** "1234567" gives "1,234,567". */
export function groupThousands(digits: string): string {
  return digits.replace(/\B(?=(\d{3})+$)/g, ",");
}

/** What an amount field shows for typed text: digits grouped, at most two decimals. */
export function formatAmountInput(text: string): string {
  const kept = text.replace(/[^\d.]/g, "");
  const point = kept.indexOf(".");
  const whole = (point === -1 ? kept : kept.slice(0, point)).replace(/^0+(?=\d)/, "");
  if (point === -1) return groupThousands(whole);
  const decimals = kept
    .slice(point + 1)
    .replaceAll(".", "")
    .slice(0, amountDecimals);
  return `${groupThousands(whole) || "0"}.${decimals}`;
}

const isAmountChar = (char: string) => (char >= "0" && char <= "9") || char === ".";

/** How many digits and points stand before `caret`. */
export function amountCharsBefore(text: string, caret: number): number {
  let count = 0;
  for (const char of text.slice(0, caret)) if (isAmountChar(char)) count++;
  return count;
}

/** The caret position just after the `count`-th digit or point, or the end when there are fewer. */
export function caretAfterAmountChars(text: string, count: number): number {
  if (count <= 0) return 0;
  let seen = 0;
  for (let i = 0; i < text.length; i++) {
    if (isAmountChar(text.charAt(i)) && ++seen === count) return i + 1;
  }
  return text.length;
}

// A plain decimal: digits and at most one point. Exponents, hex, "Infinity" and "NaN" are no
// amounts. An amount may group its whole part with "," between every group of three; a rate
// has no thousands.
const amountPattern = /^(\d{1,3}(?:,\d{3})+|\d*)(?:\.(\d*))?$/;
const ratePattern = /^(\d*)(?:\.(\d*))?$/;

/**
 * The unsigned decimal `text` in units of 10^-`places`, rounded half up from its digits (never
 * through binary fractions, so "1.005" at two places is 101); null when `pattern` does not
 * read it or it is too large to count exactly.
 */
function scaledDecimal(text: string, places: number, pattern: RegExp): number | null {
  const match = pattern.exec(text);
  if (!match) return null;
  const whole = (match[1] ?? "").replaceAll(",", "");
  const fraction = match[2] ?? "";
  if (whole === "" && fraction === "") return null;
  const kept = fraction.slice(0, places).padEnd(places, "0");
  const roundsUp = (fraction.charAt(places) || "0") >= "5";
  const units = Number(whole + kept) + (roundsUp ? 1 : 0);
  return Number.isSafeInteger(units) ? units : null;
}

/**
 * A positive dollar amount as cents; null for anything else. Blanks and "$" may stand anywhere
 * ("$ 1 234.50", "20$"), a leading "+" reads, and "," must group thousands ("1,23" is no amount).
 */
export function parseMoney(text: string): number | null {
  const amount = text.replace(/[\s$]/g, "").replace(/^\+/, "");
  const cents = scaledDecimal(amount, amountDecimals, amountPattern);
  // An amount that rounds to no cents is no positive amount either.
  return cents !== null && cents > 0 ? cents : null;
}

/** A rate in basis points, null for an empty field, or "invalid". */
export type AprInput = number | null | "invalid";

export function parseApr(text: string): AprInput {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const sign = trimmed.charAt(0);
  const signed = sign === "-" || sign === "+";
  // Basis points are hundredths of a percent.
  const bps = scaledDecimal(signed ? trimmed.slice(1) : trimmed, 2, ratePattern);
  if (bps === null) return "invalid";
  // "-0" and "-0.001" are no rate below zero.
  if (sign === "-" && bps > 0) return "invalid";
  return bps <= maxAprBps ? bps : "invalid";
}
