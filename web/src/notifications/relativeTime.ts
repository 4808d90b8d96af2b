// How long ago a notification was made, in the words of the notification lists.

const minuteMs = 60_000;
const hourMs = 3_600_000;
const dayMs = 86_400_000;

export function relativeTime(instant: string, now: Date = new Date()): string {
  const then = new Date(instant);
  const elapsed = now.getTime() - then.getTime();
  if (Number.isNaN(elapsed)) return "";
  if (elapsed < minuteMs) return "Just now";
  if (elapsed < hourMs) return `${Math.floor(elapsed / minuteMs)} min ago`;
  if (elapsed < dayMs) return `${Math.floor(elapsed / hourMs)} h ago`;
  if (elapsed < 2 * dayMs) return "Yesterday";
  // Made at each call: a formatter keeps the time zone it was made in.
  return then.toLocaleDateString("en-US", { month: "short", day: "numeric" });
}
