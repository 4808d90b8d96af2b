// A split while it is edited: drafts hold the typed text, parts the signed cents.
import { amountInputText } from "../domain/money";
import type { SplitDraft, SplitPart } from "./types";

/** A part's amount as its box starts: the size with two decimals, 4200 and -4200 give "42.00". */
export function splitAmountText(cents: number): string {
  return amountInputText(Math.abs(cents), { fixed: true });
}

/**
 * The typed amount in whole cents, sign ignored: the number the text reads as ("1e1" is ten
 * dollars), or 0 for text that is no finite number ("1,000", "$5", "abc"); empty is 0. The point
 * moves by rewriting the exponent, not by multiplying, so "1.005" is exactly 100.5 cents and
 * rounds to 101 (1.005 × 100 in binary is 100.4999…).
 */
export function splitAmountCents(text: string): number {
  const number = Math.abs(Number(text));
  if (!Number.isFinite(number)) return 0;
  const [digits, exponent = "0"] = String(number).split("e");
  return Math.round(Number(`${digits}e${Number(exponent) + 2}`));
}

/** The whole amount in the transaction's category, then an empty uncategorised part. */
export function newSplitDrafts(amountCents: number, category: string | null): SplitDraft[] {
  return [
    { category, amount: splitAmountText(amountCents) },
    { category: null, amount: "" },
  ];
}

export function splitDraftsOf(parts: readonly SplitPart[]): SplitDraft[] {
  return parts.map((part) => ({
    category: part.category,
    amount: splitAmountText(part.amountCents),
  }));
}

/** Every part takes the transaction's sign. */
export function splitPartsOf(drafts: readonly SplitDraft[], amountCents: number): SplitPart[] {
  return drafts.map((draft) => {
    const cents = splitAmountCents(draft.amount);
    return { category: draft.category, amountCents: amountCents < 0 ? -cents : cents };
  });
}

/** What is left to allocate; below 0 when the parts are over. */
export function splitRemainder(drafts: readonly SplitDraft[], amountCents: number): number {
  return drafts.reduce(
    (rest, draft) => rest - splitAmountCents(draft.amount),
    Math.abs(amountCents),
  );
}
