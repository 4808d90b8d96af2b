// The day headings of the inbox.
import type { NotificationItem } from "./types";

const dayMs = 86_400_000;

/** Days since the epoch of a moment's local calendar date; whole even across clock changes. */
function localDayNumber(date: Date): number {
  return Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / dayMs;
}

/** "Today", "Yesterday" or a short date ("Mar 5"), counting local calendar days. */
export function notificationDayLabel(instant: string, now: Date = new Date()): string {
  const then = new Date(instant);
  if (Number.isNaN(then.getTime())) return "";
  const days = localDayNumber(now) - localDayNumber(then);
  if (days <= 0) return "Today";
  if (days === 1) return "Yesterday";
  return then.toLocaleDateString("en-US", { month: "short", day: "numeric" });
}

export type DayGroup = { label: string; items: NotificationItem[] };

/** Runs of items of one day, in the order given. */
export function groupNotificationsByDay(
  items: readonly NotificationItem[],
  now: Date = new Date(),
): DayGroup[] {
  const groups: DayGroup[] = [];
  for (const item of items) {
    const label = notificationDayLabel(item.createdAt, now);
    const last = groups[groups.length - 1];
    if (last && last.label === label) last.items.push(item);
    else groups.push({ label, items: [item] });
  }
  return groups;
}
