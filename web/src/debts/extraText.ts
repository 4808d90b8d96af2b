// The extra monthly amount: its bounds and steps, and how typed text is read.
import { maxExtraCents } from "../planning/payoff";
import { roundHalfUp } from "../planning/rounding";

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
