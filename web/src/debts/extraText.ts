// The extra monthly amount: its bounds and steps, how typed text is read and how it is shown.
import { centsToInput } from "../domain/money";
import { maxExtraCents } from "../planning/payoff";
import { parseMoney } from "../ui/parsers";

export const extraStepCents = 2_500;
export const quickAddCents = [5_000, 10_000, 25_000] as const;

export function clampExtra(cents: number): number {
  return Math.min(maxExtraCents, Math.max(0, cents));
}

/** Typed text as cents: empty is 0; null for text that is no amount, a negative or one too large. */
export function parseExtra(text: string): number | null {
  const cleaned = text.replace(/[$,\s]/g, "");
  if (cleaned === "") return 0;
  // The kit's amount grammar (no "0x10", no "1e3"); it reads only amounts of a cent or more,
  // and a plain decimal below that is an extra of nothing.
  const cents = parseMoney(cleaned) ?? (isBelowACent(cleaned) ? 0 : null);
  return cents !== null && cents > maxExtraCents ? null : cents;
}

function isBelowACent(text: string): boolean {
  return /^\d*\.?\d*$/.test(text) && Number(text) < 0.01;
}

/** The field's text for a value: whole dollars without decimals, else two ("50", "12.50"). */
export function extraText(cents: number): string {
  return centsToInput(cents);
}
