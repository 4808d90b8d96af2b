// The pace card's figures: the bar's scale and marks, and how this month compares.
import type { SpendingPace } from "./types";

// The word "typical" is drawn only where it cannot run off the bar.
const typicalLabelMin = 12;
const typicalLabelMax = 88;

export type PaceView = {
  fillPercent: number;
  typicalPercent: number | null;
  projectionPercent: number;
  showTypicalWord: boolean;
  over: boolean;
  /** Against typical by now, in whole percent; null without a typical figure above 0. */
  differencePercent: number | null;
};

export function paceView(pace: SpendingPace): PaceView {
  const typical = pace.typicalToDateCents;
  const scale = Math.max(pace.typicalMonthCents ?? 0, pace.projectedCents, pace.spentCents, 1);
  const typicalPercent = typical === null ? null : (typical / scale) * 100;
  return {
    fillPercent: (pace.spentCents / scale) * 100,
    typicalPercent,
    projectionPercent: (pace.projectedCents / scale) * 100,
    showTypicalWord:
      typicalPercent !== null &&
      typicalPercent >= typicalLabelMin &&
      typicalPercent <= typicalLabelMax,
    over: typical !== null && pace.spentCents > typical,
    differencePercent:
      typical === null || typical === 0
        ? null
        : Math.round(((pace.spentCents - typical) / typical) * 100),
  };
}
