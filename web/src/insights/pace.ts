// The pace card's figures: the bar's scale and marks, and how this month compares.
import { formatMoney } from "../domain/money";
import type { SpendingPace } from "./types";

// Under the bar stand "$0" at the left, "typical" under its tick and the projection at the
// right, in 10.5 px text (about 6 px a character, generously).
const labelCharPx = 6;
const labelGapPx = 6;

/** The right-hand label under the bar. */
export function projectionLabel(projectedCents: number): string {
  return `↦ ${formatMoney(projectedCents)}`;
}

// Near either end of the scale the word would crowd the end labels at any width.
const typicalWordMinPercent = 12;
const typicalWordMaxPercent = 88;

/** Whether "typical" centred at its tick clears both end labels on a bar `width` px wide. */
function typicalWordFits(typicalPercent: number, width: number, rightLabel: string) {
  const half = ("typical".length * labelCharPx) / 2;
  const centre = (typicalPercent / 100) * width;
  const leftEnd = "$0".length * labelCharPx + labelGapPx;
  const rightStart = width - rightLabel.length * labelCharPx - labelGapPx;
  return centre - half >= leftEnd && centre + half <= rightStart;
}

/**
 * Whether "typical" is written under its tick: only with the tick between 12 % and 88 % of the
 * scale, and never where it would run into "$0" or the projection (overlapping text is unreadable).
 */
export function typicalWordShown(
  typicalPercent: number | null,
  width: number,
  rightLabel: string,
): boolean {
  return (
    typicalPercent !== null &&
    typicalPercent >= typicalWordMinPercent &&
    typicalPercent <= typicalWordMaxPercent &&
    typicalWordFits(typicalPercent, width, rightLabel)
  );
}

export type PaceView = {
  fillPercent: number;
  typicalPercent: number | null;
  projectionPercent: number;
  showTypicalWord: boolean;
  over: boolean;
  /** Against typical by now, in whole percent; null without a typical figure above 0. */
  differencePercent: number | null;
};

/** The card's figures on a bar `width` px wide (the labels under it must never collide). */
export function paceView(pace: SpendingPace, width = 320): PaceView {
  const typical = pace.typicalToDateCents;
  const scale = Math.max(pace.typicalMonthCents ?? 0, pace.projectedCents, pace.spentCents, 1);
  const typicalPercent = typical === null ? null : (typical / scale) * 100;
  return {
    fillPercent: (pace.spentCents / scale) * 100,
    typicalPercent,
    projectionPercent: (pace.projectedCents / scale) * 100,
    showTypicalWord: typicalWordShown(typicalPercent, width, projectionLabel(pace.projectedCents)),
    over: typical !== null && pace.spentCents > typical,
    differencePercent:
      typical === null || typical === 0
        ? null
        : Math.round(((pace.spentCents - typical) / typical) * 100),
  };
}
