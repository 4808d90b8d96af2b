// The extra monthly amount: its bounds and steps, how typed text is read and how it is shown.
import { maxExtraCents } from "../planning/payoff";
import { roundHalfUp } from "../planning/rounding";
import { centsToInput } from "../ui/parsers";

export const extraStepCents = 2_500;
export const quickAddCents = [5_000, 10_000, 25_000] as const;

export function clampExtra(cents: number): number {
  return Math.min(maxExtraCents, Math.max(0, cents));
}

/** Typed text as cents: empty is 0; null for text that is no amount, a negative or one too large. */
export function parseExtra(text: string): number | null {
  const cleaned = text.replace(/[$,\s]/g, "");
  if (cleaned === "") return 0;
  const value = Number(cleaned);
  if (!Number.isFinite(value) || value < 0) return null;
  const cents = roundHalfUp(value * 100);
  return cents > maxExtraCents ? null : cents;
}

/** Whole dollars without decimals, else two decimals: 5000 gives "50", 1250 gives "12.50". */
export function extraText(cents: number): string {
  return centsToInput(cents);
}
