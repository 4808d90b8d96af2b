// The console's date and number formats, always in en-US. An instant that does not parse
// reads "—" (Intl would throw on it).

const dateFormat = new Intl.DateTimeFormat("en-US", {
  month: "short",
  day: "numeric",
  year: "numeric",
});
const dateTimeFormat = new Intl.DateTimeFormat("en-US", {
  month: "short",
  day: "numeric",
  year: "numeric",
  hour: "numeric",
  minute: "2-digit",
});
const todayFormat = new Intl.DateTimeFormat("en-US", {
  weekday: "long",
  month: "long",
  day: "numeric",
  year: "numeric",
});
const countFormat = new Intl.NumberFormat("en-US");
const dayMs = 86_400_000;

function instantOf(iso: string | null | undefined): Date | null {
  if (!iso) return null;
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? null : date;
}

export function adminDate(iso: string | null | undefined): string {
  const date = instantOf(iso);
  return date ? dateFormat.format(date) : "—";
}

export function adminDateTime(iso: string | null | undefined): string {
  const date = instantOf(iso);
  return date ? dateTimeFormat.format(date) : "—";
}

export function adminToday(now: Date = new Date()): string {
  return todayFormat.format(now);
}

export function adminCount(n: number): string {
  return countFormat.format(n);
}

/** Whole days until an instant, rounded up; negative for the past (0 when it does not parse). */
export function adminDaysLeft(iso: string | null | undefined, now: Date = new Date()): number {
  const date = instantOf(iso);
  if (!date) return 0;
  const days = Math.ceil((date.getTime() - now.getTime()) / dayMs);
  return days === 0 ? 0 : days;
}

/** Whole days passed since an instant, rounded down. */
export function adminDaysSince(iso: string | null | undefined, now: Date = new Date()): number {
  const days = -adminDaysLeft(iso, now);
  return days === 0 ? 0 : days;
}

export function adminTimeAgo(iso: string | null | undefined, now: Date = new Date()): string {
  const date = instantOf(iso);
  if (!date) return "—";
  const minutes = Math.round((now.getTime() - date.getTime()) / 60_000);
  if (minutes < 60) return `${Math.max(minutes, 1)} min ago`;
  const hours = Math.round(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  if (hours < 48) return "Yesterday";
  return adminDate(iso);
}

export function sumCounts(counts: Readonly<Record<string, number>> | null | undefined): number {
  let total = 0;
  for (const value of Object.values(counts ?? {})) total += value;
  return total;
}

/** "{n} {word}" with an "s" unless n is 1. */
export function plural(n: number, word: string): string {
  return `${n} ${word}${n === 1 ? "" : "s"}`;
}
