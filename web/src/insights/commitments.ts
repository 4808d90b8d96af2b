// The commitments card's figures: what it shows, how much of the cash the bills take.
import type { Commitments } from "./types";

export type GaugeTone = "negative" | "accent";

export type CommitmentsView =
  /** No bills and nothing available: only the label and the line. */
  | { kind: "empty" }
  | {
      kind: "figures";
      label: "Available cash" | "Cushion after bills";
      amountCents: number;
      hasBills: boolean;
      /** Due against available in whole percent; null when nothing is available. */
      committedPercent: number | null;
      /** The committed segment's width in percent and its colour (with bills only). */
      segmentPercent: number;
      segmentTone: GaugeTone;
    };

export function committedPercent(dueCents: number, availableCents: number): number | null {
  return availableCents > 0 ? Math.round((dueCents / availableCents) * 100) : null;
}

export function commitmentsView(c: Commitments): CommitmentsView {
  const hasBills = c.bills.length > 0;
  if (!hasBills && c.availableCents === 0) return { kind: "empty" };
  const percent = committedPercent(c.dueCents, c.availableCents);
  return {
    kind: "figures",
    label: hasBills ? "Cushion after bills" : "Available cash",
    amountCents: hasBills ? c.cushionCents : c.availableCents,
    hasBills,
    committedPercent: percent,
    segmentPercent: percent === null ? 100 : Math.min(percent, 100),
    segmentTone: percent === null || percent > 100 ? "negative" : "accent",
  };
}
