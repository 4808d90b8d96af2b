// The net-worth history as the dashboard's header and chart take it; its points and ranges are also read by
// the sign-in preview and the tour's demo data.
import { shortDate } from "../ui/chartMath";

export type NetWorthPoint = {
  date: string;
  netCents: number;
  assetCents: number;
  debtCents: number;
};

export const netWorthRanges = ["1m", "3m", "1y", "all"] as const;
export type NetWorthRange = (typeof netWorthRanges)[number];

export const netWorthRangeLabels: Record<NetWorthRange, string> = {
  "1m": "1M",
  "3m": "3M",
  "1y": "1Y",
  all: "All",
};

/** First, middle (from three points on) and last point, whose date may read "Today". */
export function dateLabels(points: readonly NetWorthPoint[], today: string): string[] {
  return labelPoints(points).map((point, i, all) =>
    i === all.length - 1 && point.date === today ? "Today" : shortDate(point.date),
  );
}

function labelPoints(points: readonly NetWorthPoint[]): NetWorthPoint[] {
  const first = points[0];
  const last = points[points.length - 1];
  if (!first || !last || points.length < 2) return [];
  const middle = points.length >= 3 ? points[Math.floor((points.length - 1) / 2)] : undefined;
  return middle ? [first, middle, last] : [first, last];
}
