// The list page's pure parts: preset ranges, day groups and labels, page buttons, selection.
import { addDays, formatYmd, localDateString } from "../domain/dates";
import { daysBetween } from "../planning/days";
import type { DayGroup, TransactionRow } from "./types";

export const datePresets = ["7d", "30d", "month", "all", "custom"] as const;
export type DatePreset = (typeof datePresets)[number];

export const presetButtonLabels = {
  "7d": "7 days",
  "30d": "30 days",
  month: "This month",
  all: "All",
  custom: "Custom",
} as const satisfies Record<DatePreset, string>;

export const presetSummaryLabels = {
  "7d": "Last 7 days",
  "30d": "Last 30 days",
  month: "This month",
  all: "All time",
  custom: "Custom range",
} as const satisfies Record<DatePreset, string>;

/**
 * Local calendar days back from now, counted on the date text: a local midnight may not exist
 * (a zone that skipped a day) and would land on the next day.
 */
function daysBefore(now: Date, days: number): string {
  return addDays(localDateString(now), -days);
}

/** The start a preset gives; the end stays open. */
export function presetRange(preset: DatePreset, now: Date): { from?: string } {
  switch (preset) {
    case "7d":
      return { from: daysBefore(now, 6) };
    case "30d":
      return { from: daysBefore(now, 29) };
    case "month":
      return { from: formatYmd(now.getFullYear(), now.getMonth(), 1) };
    default:
      return {};
  }
}

/** Rows by posting date, in the order the dates first occur. */
export function groupByDay(rows: readonly TransactionRow[]): DayGroup[] {
  const groups = new Map<string, DayGroup>();
  for (const row of rows) {
    let group = groups.get(row.date);
    if (!group) {
      group = { date: row.date, netCents: 0, rows: [] };
      groups.set(row.date, group);
    }
    group.rows.push(row);
    group.netCents += row.amountCents;
  }
  return [...groups.values()];
}

// Built once: a formatter costs milliseconds to build, and a page of rows labels every day on
// every render.
const dayFormat = new Intl.DateTimeFormat("en-US", {
  timeZone: "UTC",
  weekday: "short",
  month: "short",
  day: "numeric",
});
const dayYearFormat = new Intl.DateTimeFormat("en-US", {
  timeZone: "UTC",
  weekday: "short",
  month: "short",
  day: "numeric",
  year: "numeric",
});

/**
 * "Today", "Yesterday", or "Mon · Jan 5" with the year when it is not this year's. Computed on
 * the date text, never on a local midnight, which a zone that skipped the day does not have.
 */
export function dayLabel(date: string, now: Date): string {
  const today = localDateString(now);
  const days = daysBetween(date, today);
  if (days === 0) return "Today";
  if (days === 1) return "Yesterday";
  const format = date.slice(0, 4) === today.slice(0, 4) ? dayFormat : dayYearFormat;
  return format.format(new Date(`${date}T00:00:00Z`)).replace(", ", " · ");
}

export type PageButton = number | "gap";

/** Page 1, the pages around the current one, the last page, with gaps where pages are skipped. */
export function pageList(page: number, count: number): PageButton[] {
  if (count < 1) return [];
  if (count <= 6) return Array.from({ length: count }, (_, i) => i + 1);
  const start = Math.max(Math.min(page - 1, count - 2), 2);
  const end = Math.min(Math.max(page + 1, 3), count - 1);
  const list: PageButton[] = [1];
  if (start > 2) list.push("gap");
  for (let n = start; n <= end; n++) list.push(n);
  if (end < count - 1) list.push("gap");
  list.push(count);
  return list;
}

export function toggleSelection(selection: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(selection);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

/** Adds the rows from the last clicked one to this one; only this one when either is off the page. */
export function selectRange(
  selection: ReadonlySet<string>,
  pageIds: readonly string[],
  lastId: string | null,
  id: string,
): Set<string> {
  const next = new Set(selection);
  const from = lastId === null ? -1 : pageIds.indexOf(lastId);
  const to = pageIds.indexOf(id);
  if (from < 0 || to < 0) {
    next.add(id);
    return next;
  }
  for (let i = Math.min(from, to); i <= Math.max(from, to); i++) {
    const rowId = pageIds[i];
    if (rowId !== undefined) next.add(rowId);
  }
  return next;
}
