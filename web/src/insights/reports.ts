// The reports page's small calculations: sparklines, month titles, periods and file names.

import { localDateString, monthRange } from "../domain/dates";
import { monthTitle } from "../ui/calendar";
import type { ReportMonth } from "./types";

const sparkMargin = 1.5;

/** The sparkline through `values` in a width × height box; null for fewer than 2 values. */
export function sparklinePath(
  values: readonly number[],
  width: number,
  height: number,
): string | null {
  if (values.length < 2) return null;
  const min = Math.min(...values);
  const span = Math.max(...values) - min;
  const n = values.length - 1;
  return values
    .map((value, i) => {
      const x = (i / n) * width;
      const y =
        span === 0
          ? height / 2
          : height - sparkMargin - ((value - min) / span) * (height - 2 * sparkMargin);
      return `${i === 0 ? "M" : "L"}${x.toFixed(1)} ${y.toFixed(1)}`;
    })
    .join(" ");
}

/** "September 2026" for 2026-09, the same in every time zone. */
export function reportMonthTitle(month: string): string {
  return monthTitle({ year: Number(month.slice(0, 4)), month: Number(month.slice(5, 7)) - 1 });
}

/** The month's first day to its last, or to today while the month is under way. */
export function reportPeriod(entry: Pick<ReportMonth, "month" | "partial">): {
  from: string;
  to: string;
} {
  const { from, to } = monthRange(entry.month);
  return { from, to: entry.partial ? localDateString() : to };
}

/** "talvik-september-2026.pdf". */
export function reportFileName(month: string): string {
  return `talvik-${reportMonthTitle(month).toLowerCase().replace(" ", "-")}.pdf`;
}
