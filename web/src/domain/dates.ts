// Dates are YYYY-MM-DD and months YYYY-MM texts. "Today" comes from the local calendar;
// arithmetic on date texts runs on the UTC calendar so a daylight-saving change never shifts a day.

/** Range keys of the net-worth history, in display order. */
export const periods = ["1m", "3m", "1y", "all"] as const;

export type Period = (typeof periods)[number];

export type BoundedPeriod = Exclude<Period, "all">;

export const periodLengths = { "1m": 30, "3m": 90, "1y": 365 } as const satisfies Record<
  BoundedPeriod,
  number
>;

export const isoDatePattern = /^\d{4}-\d{2}-\d{2}$/;

const pad2 = (n: number) => String(n).padStart(2, "0");

export function formatYmd(year: number, monthIndex: number, day: number): string {
  return `${String(year).padStart(4, "0")}-${pad2(monthIndex + 1)}-${pad2(day)}`;
}

/** The local calendar date of an instant (now by default). */
export function localDateString(date: Date = new Date()): string {
  return formatYmd(date.getFullYear(), date.getMonth(), date.getDate());
}

function utcDateText(date: Date): string {
  return formatYmd(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate());
}

export function addDays(date: string, n: number): string {
  const d = new Date(0);
  d.setUTCFullYear(
    Number(date.slice(0, 4)),
    Number(date.slice(5, 7)) - 1,
    Number(date.slice(8, 10)) + n,
  );
  return utcDateText(d);
}

export function periodStart(period: BoundedPeriod, date: string): string {
  return addDays(date, -periodLengths[period]);
}

export function monthKey(date: string): string {
  return date.slice(0, 7);
}

export function addMonths(month: string, n: number): string {
  const index = Number(month.slice(0, 4)) * 12 + (Number(month.slice(5, 7)) - 1) + n;
  const year = Math.floor(index / 12);
  const monthNumber = (((index % 12) + 12) % 12) + 1;
  return `${String(year).padStart(4, "0")}-${pad2(monthNumber)}`;
}

const monthLengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

export function monthDayCount(month: string): number {
  const year = Number(month.slice(0, 4));
  const index = Number(month.slice(5, 7)) - 1;
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  return index === 1 && leap ? 29 : (monthLengths[index] ?? Number.NaN);
}

const shortMonthNames = [
  "Jan",
  "Feb",
  "Mar",
  "Apr",
  "May",
  "Jun",
  "Jul",
  "Aug",
  "Sep",
  "Oct",
  "Nov",
  "Dec",
];

const monthNames = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

/** "Mar" for 2024-03. */
export function shortMonthName(month: string): string {
  return shortMonthNames[Number(month.slice(5, 7)) - 1] ?? "";
}

/** "March" for 2024-03. */
export function monthName(month: string): string {
  return monthNames[Number(month.slice(5, 7)) - 1] ?? "";
}

export function dayNumber(date: string): number {
  return Number(date.slice(8, 10));
}

/** The month's first to last day. */
export function monthRange(month: string): DateRange {
  return { from: `${month}-01`, to: `${month}-${pad2(monthDayCount(month))}` };
}

const syncUnits = [
  ["year", 31_536_000],
  ["month", 2_592_000],
  ["week", 604_800],
  ["day", 86_400],
  ["hour", 3_600],
  ["minute", 60],
] as const;

/** "3 hours ago" for an instant; `now` is in milliseconds. */
export function syncAge(instant: string | null | undefined, now: number = Date.now()): string {
  const at = instant ? Date.parse(instant) : Number.NaN;
  // An unreadable instant says no more than a missing one.
  if (Number.isNaN(at)) return "Never synced";
  const seconds = Math.round((now - at) / 1000);
  for (const [unit, length] of syncUnits) {
    if (seconds >= length) {
      const n = Math.floor(seconds / length);
      return `${n} ${unit}${n === 1 ? "" : "s"} ago`;
    }
  }
  return "Just now";
}

/** Dates as YYYY-MM-DD; the empty text leaves that end open. */
export type DateRange = { from: string; to: string };

/** "Mar 5", or "Mar 5, 2024" with the year. */
export function shortDayLabel(date: string, withYear = false): string {
  const label = `${shortMonthName(date.slice(0, 7))} ${Number(date.slice(8, 10))}`;
  return withYear ? `${label}, ${date.slice(0, 4)}` : label;
}
