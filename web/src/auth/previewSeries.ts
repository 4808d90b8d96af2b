// The sample history that the sign-in page's preview draws.

import { addDays, periodStart } from "../domain/dates";
import type { NetWorthPoint, NetWorthRange } from "../ledger/netWorth";

export const previewToday = "2026-09-12";

export const previewSeries: readonly NetWorthPoint[] = Array.from({ length: 401 }, (_, i) => {
  const netCents =
    3_200_000 + 4_000 * i + Math.round(45_000 * Math.sin(i / 13) + 12_000 * Math.sin(i / 5));
  const debtCents = -Math.round(900_000 - 750 * i);
  return {
    date: addDays(previewToday, i - 400),
    netCents,
    assetCents: netCents - debtCents,
    debtCents,
  };
});

/** The points a range shows: from its start day on, or all of them. */
export function previewPoints(range: NetWorthRange): readonly NetWorthPoint[] {
  if (range === "all") return previewSeries;
  const start = periodStart(range, previewToday);
  return previewSeries.filter((point) => point.date >= start);
}
