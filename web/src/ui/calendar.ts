// The month grid and range picking of the date field.
import { type DateRange, formatYmd, shortDayLabel } from "../domain/dates";

/** A month of the calendar; `month` is the index 0 (January) to 11. */
export type CalendarMonth = { year: number; month: number };

/** A date text, or null for a blank cell before the 1st or after the last day. */
export type DayCell = string | null;

export type RangeDayRole = "start" | "end" | "inRange" | "none";

/** Weeks start on Sunday. */
export const weekdayInitials = ["S", "M", "T", "W", "T", "F", "S"] as const;

/** A local date; `setFullYear` keeps years below 100 from being read as 19xx. */
function localDate(year: number, monthIndex: number, day: number): Date {
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, monthIndex, day);
  return date;
}

export function monthWeeks(year: number, monthIndex: number): DayCell[][] {
  const first = localDate(year, monthIndex, 1);
  const dayCount = localDate(year, monthIndex + 1, 0).getDate();
  const cells: DayCell[] = Array.from({ length: first.getDay() }, () => null);
  for (let day = 1; day <= dayCount; day++) {
    cells.push(formatYmd(first.getFullYear(), first.getMonth(), day));
  }
  while (cells.length % 7 !== 0) cells.push(null);
  const weeks: DayCell[][] = [];
  for (let i = 0; i < cells.length; i += 7) weeks.push(cells.slice(i, i + 7));
  return weeks;
}

/** The most weeks a month spans (a 31-day month starting on a Friday or Saturday). */
export const monthGridWeeks = 6;

/**
 * `weeks` followed by blank weeks up to `count`: a calendar that lays out every month this tall
 * keeps its size, and so the place of its controls, from month to month.
 */
export function paddedWeeks(weeks: DayCell[][], count = monthGridWeeks): DayCell[][] {
  const blank = (): DayCell[] => Array.from({ length: 7 }, () => null);
  return [...weeks, ...Array.from({ length: Math.max(0, count - weeks.length) }, blank)];
}

export function shiftMonth({ year, month }: CalendarMonth, n: number): CalendarMonth {
  const index = year * 12 + month + n;
  return { year: Math.floor(index / 12), month: ((index % 12) + 12) % 12 };
}

const monthTitleFormat = new Intl.DateTimeFormat("en-US", {
  month: "long",
  year: "numeric",
  timeZone: "UTC",
});

export function monthTitle({ year, month }: CalendarMonth): string {
  const date = new Date(0);
  date.setUTCFullYear(year, month, 1);
  return monthTitleFormat.format(date);
}

const ymdPattern = /^(\d{4})-(\d{2})-\d{2}$/;

/** The month of `date`, or of now's local date when there is no date. */
export function calendarMonthOf(date: string | null | undefined, now: Date): CalendarMonth {
  const match = date ? ymdPattern.exec(date) : null;
  if (match) return { year: Number(match[1]), month: Number(match[2]) - 1 };
  return { year: now.getFullYear(), month: now.getMonth() };
}

/** The range after a click on `day`: the first click opens a range, the second closes it. */
export function nextRange(range: DateRange, day: string): DateRange {
  if (!range.from || range.to) return { from: day, to: "" };
  if (day < range.from) return { from: day, to: range.from };
  return { from: range.from, to: day };
}

export function rangeDayRole(day: string, range: DateRange, hovered?: string | null): RangeDayRole {
  let start = range.from;
  let end = range.to || (range.from ? (hovered ?? "") : "");
  if (start && end && end < start) [start, end] = [end, start];
  if (start && day === start) return "start";
  if (end && day === end) return "end";
  if (start && end && start < day && day < end) return "inRange";
  return "none";
}

export function rangeLabel(from: string, to: string): string {
  if (!from && !to) return "Pick dates";
  if (!to) return `${shortDayLabel(from)} → …`;
  if (!from) return `… → ${shortDayLabel(to)}`;
  const withYears = from.slice(0, 4) !== to.slice(0, 4);
  return `${shortDayLabel(from, withYears)} – ${shortDayLabel(to, withYears)}`;
}
