// The cash-flow card's figures: which month heads it, what share was kept, the bars and labels.
import type { CashFlowMonth } from "../domain/spending";

export const cashFlowChartHeight = 120;
export const cashFlowBaseline = 60;
export const cashFlowUnmeasuredWidth = 560;
export const partialOpacity = 0.7;
const barShare = 0.6;
const labelStep = 3;

export function hasActivity(months: readonly CashFlowMonth[]): boolean {
  return months.some((month) => month.inCents !== 0 || month.outCents !== 0);
}

/** The hovered month, else the last complete one, else the last; -1 for no months. */
export function headlineIndex(months: readonly CashFlowMonth[], hovered: number | null): number {
  if (hovered !== null && months[hovered]) return hovered;
  for (let i = months.length - 1; i >= 0; i--) if (!months[i]?.partial) return i;
  return months.length - 1;
}

/** The share of money in that was kept, in whole percent; null without income or with a loss. */
export function keptPercent(month: Pick<CashFlowMonth, "inCents" | "netCents">): number | null {
  if (month.inCents <= 0 || month.netCents < 0) return null;
  return Math.round((month.netCents / month.inCents) * 100);
}

/** Every third month from the first, and the last. */
export function labelIndexes(count: number): number[] {
  const indexes: number[] = [];
  for (let i = 0; i < count; i += labelStep) indexes.push(i);
  if (count > 0 && indexes.at(-1) !== count - 1) indexes.push(count - 1);
  return indexes;
}

export type MonthBar = {
  /** The left edge of the month's slot. */
  slotX: number;
  barX: number;
  barWidth: number;
  centerX: number;
  /** The money-in bar runs from inTop down to the baseline. */
  inTop: number;
  /** The money-out bar runs from the baseline down to outBottom. */
  outBottom: number;
  netY: number;
  opacity: number;
};

export function cashFlowBars(
  months: readonly CashFlowMonth[],
  width: number,
): { slot: number; bars: MonthBar[] } {
  const scale = Math.max(1, ...months.flatMap((m) => [m.inCents, m.outCents]));
  const slot = months.length ? width / months.length : width;
  const barWidth = slot * barShare;
  const y = (cents: number) => cashFlowBaseline - (cents / scale) * cashFlowBaseline;
  return {
    slot,
    bars: months.map((month, i) => {
      const barX = i * slot + (slot - barWidth) / 2;
      return {
        slotX: i * slot,
        barX,
        barWidth,
        centerX: barX + barWidth / 2,
        inTop: y(month.inCents),
        outBottom: cashFlowBaseline + (month.outCents / scale) * cashFlowBaseline,
        netY: y(month.netCents),
        opacity: month.partial ? partialOpacity : 1,
      };
    }),
  };
}

/** Where a month's label sits: the first at the left edge, the last at the right, others centred. */
export function labelPlacement(
  index: number,
  count: number,
): { align: "start" | "end" | "center"; leftPercent: number } {
  if (index === 0) return { align: "start", leftPercent: 0 };
  if (index === count - 1) return { align: "end", leftPercent: 100 };
  return { align: "center", leftPercent: ((index + 0.5) / count) * 100 };
}
