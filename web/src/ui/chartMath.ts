import { shortDayLabel } from "../domain/dates";
// Geometry and labels shared by the line charts.

export type ChartPoint = { x: number; y: number };

export const chartHeight = 130;
export const chartPadding = 8;

/** Places values across the width, the largest at the top; a flat series sits at mid-height. */
export function chartPoints(
  values: readonly number[],
  width: number,
  height = chartHeight,
  padding = chartPadding,
): ChartPoint[] {
  const min = Math.min(...values);
  const span = Math.max(...values) - min;
  const n = values.length - 1;
  return values.map((value, i) => ({
    x: n === 0 ? width : (i / n) * width,
    y: span === 0 ? height / 2 : padding + (1 - (value - min) / span) * (height - 2 * padding),
  }));
}

export function linePath(points: readonly ChartPoint[]): string {
  return points.map(({ x, y }, i) => `${i === 0 ? "M" : " L"}${x} ${y}`).join("");
}

/** The point nearest to x; the earlier one on a tie. */
export function nearestIndex(points: readonly ChartPoint[], x: number): number {
  let best = 0;
  points.forEach((point, i) => {
    const bestPoint = points[best];
    if (bestPoint && Math.abs(point.x - x) < Math.abs(bestPoint.x - x)) best = i;
  });
  return best;
}

/** "Sep 5" for 2026-09-05. */
export function shortDate(date: string): string {
  return shortDayLabel(date);
}
