// A split while it is edited: drafts hold the typed text, parts the signed cents.
import { amountInputText } from "../domain/money";
import type { SplitDraft, SplitPart } from "./types";

const decimalPattern = /^[+-]?(\d*)(?:\.(\d*))?$/;

/**
 * The typed amount in whole cents, sign ignored, rounded half up from its own digits so no
 * cent is lost to binary fractions ("1.005" is 101); 0 for text that is no finite number.
 */
export function splitAmountCents(text: string): number {
  const trimmed = text.trim();
  const number = Number(trimmed);
  if (!Number.isFinite(number)) return 0;
  const match = decimalPattern.exec(trimmed);
  if (!match) return Math.round(Math.abs(number) * 100);
  const whole = Number(match[1] || "0");
  const fraction = (match[2] ?? "").padEnd(3, "0");
  const cents = whole * 100 + Number(fraction.slice(0, 2));
  return Number(fraction.charAt(2)) >= 5 ? cents + 1 : cents;
}

/** The whole amount in the transaction's category, then an empty uncategorised part. */
export function newSplitDrafts(amountCents: number, category: string | null): SplitDraft[] {
  return [
    { category, amount: amountInputText(Math.abs(amountCents), { fixed: true }) },
    { category: null, amount: "" },
  ];
}

export function splitDraftsOf(parts: readonly SplitPart[]): SplitDraft[] {
  return parts.map((part) => ({
    category: part.category,
    amount: amountInputText(Math.abs(part.amountCents), { fixed: true }),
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
