// Combining the balance forecasts of several accounts, and reading entry ids.
import { isoDatePattern } from "../domain/dates";
import { compareKeys, compareText } from "./textOrder";
import type { ForecastAccount, ForecastEvent, ForecastPoint } from "./types";

export type EntryRef = { sourceId: string; date: string };

/** "{source id}:{YYYY-MM-DD}" names an adjusted occurrence; anything else is no reference. */
export function parseEntryId(id: string): EntryRef | null {
  const parts = id.split(":");
  if (parts.length !== 2) return null;
  const [sourceId = "", date = ""] = parts;
  if (sourceId === "" || !isoDatePattern.test(date)) return null;
  return { sourceId, date };
}

/** By date, then the largest outflow first, then id. */
export function sortEvents(events: readonly ForecastEvent[]): ForecastEvent[] {
  return [...events].sort(
    (a, b) =>
      compareKeys(a.date, b.date) || a.amountCents - b.amountCents || compareText(a.id, b.id),
  );
}

/** The lowest balance; the earlier point on a tie. */
export function lowestPoint(points: readonly ForecastPoint[]): ForecastPoint | null {
  let lowest: ForecastPoint | null = null;
  for (const point of points) {
    if (lowest === null || point.balanceCents < lowest.balanceCents) lowest = point;
  }
  return lowest;
}

/** Every account's balance added up per date, one point per date in date order. */
export function sumSeries(accounts: readonly ForecastAccount[]): ForecastPoint[] {
  const byDate = new Map<string, number>();
  for (const account of accounts) {
    for (const point of account.points) {
      byDate.set(point.date, (byDate.get(point.date) ?? 0) + point.balanceCents);
    }
  }
  return [...byDate]
    .map(([date, balanceCents]) => ({ date, balanceCents }))
    .sort((a, b) => compareKeys(a.date, b.date));
}

/** The combined forecast of several cash accounts. */
export function allCashAccounts(accounts: readonly ForecastAccount[]): ForecastAccount {
  const points = sumSeries(accounts);
  return {
    id: "all",
    institutionName: "",
    name: "All cash accounts",
    mask: null,
    points,
    events: sortEvents(accounts.flatMap((account) => account.events)),
    lowest: lowestPoint(points),
    undatedSources: accounts.reduce((sum, account) => sum + account.undatedSources, 0),
  };
}
