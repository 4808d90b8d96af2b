// The rules of recurring streams: how serious a stream's flags are, what its labels read,
// which streams count as gone, and the order the list shows them in.
import { shortDayLabel } from "../domain/dates";
import { compareText } from "./textOrder";
import type {
  FlagSeverity,
  RecurringStream,
  StreamFlag,
  StreamFrequency,
  StreamLifecycle,
} from "./types";

/** Lower is more serious; a stream without an active flag ranks after every flagged one. */
export const severityRanks = { alert: 0, warn: 1, info: 2 } as const satisfies Record<
  FlagSeverity,
  number
>;
const unflaggedRank = 3;

/** The dot colour of each severity. */
export const severityDotClasses = {
  alert: "bg-negative",
  warn: "bg-accent",
  info: "bg-border-subtle",
} as const satisfies Record<FlagSeverity, string>;

export const frequencyLabels = {
  UNKNOWN: "Irregular",
  WEEKLY: "Weekly",
  BIWEEKLY: "Every 2 weeks",
  SEMI_MONTHLY: "Twice a month",
  MONTHLY: "Monthly",
  ANNUALLY: "Yearly",
} as const satisfies Record<StreamFrequency, string>;

export function frequencyLabel(frequency: StreamFrequency): string {
  return frequencyLabels[frequency];
}

const flagLabels: Readonly<Record<string, string>> = {
  zombie: "Still charging after cancellation",
  price_increased: "Price went up",
  trial_converted: "Trial converted to full price",
  new_stream: "New",
  dormant: "Gone quiet",
  ending_soon: "Ends soon",
};

/** A known flag's words; an unknown key reads as itself. */
export function flagLabel(key: string): string {
  return Object.hasOwn(flagLabels, key) ? (flagLabels[key] ?? key) : key;
}

export const lifecycleLabels = {
  ACTIVE: "Active",
  CANCELLING: "Cancelling",
  CANCELLED: "Cancelled",
} as const satisfies Record<StreamLifecycle, string>;

export const lifecycles = Object.keys(lifecycleLabels) as StreamLifecycle[];

export function activeFlags(stream: Pick<RecurringStream, "flags">): StreamFlag[] {
  return stream.flags.filter((flag) => !flag.dismissed);
}

/** The most serious active flag's severity (the first on a tie), or null without one. */
export function topSeverity(stream: Pick<RecurringStream, "flags">): FlagSeverity | null {
  let top: FlagSeverity | null = null;
  for (const flag of activeFlags(stream)) {
    if (top === null || severityRanks[flag.severity] < severityRanks[top]) top = flag.severity;
  }
  return top;
}

function severityRank(stream: Pick<RecurringStream, "flags">): number {
  const top = topSeverity(stream);
  return top === null ? unflaggedRank : severityRanks[top];
}

/** Gone: stopped appearing, or cancelled and not still charging. */
export function isDeadStream(
  stream: Pick<RecurringStream, "missingSince" | "lifecycle" | "flags">,
): boolean {
  return (
    stream.missingSince !== null ||
    (stream.lifecycle === "CANCELLED" && topSeverity(stream) !== "alert")
  );
}

export type StreamIndex = { outflow: RecurringStream[]; inflow: RecurringStream[] };

/** The list's streams: filtered by the query and the gone switch, most serious first. */
export function streamIndex(
  streams: readonly RecurringStream[],
  query: string,
  showGone: boolean,
): StreamIndex {
  const needle = query.trim().toLowerCase();
  const kept = streams
    .filter((stream) => showGone || !isDeadStream(stream))
    .filter((stream) => needle === "" || stream.label.toLowerCase().includes(needle))
    .sort((a, b) => severityRank(a) - severityRank(b) || compareText(a.label, b.label));
  return {
    outflow: kept.filter((stream) => stream.direction === "OUTFLOW"),
    inflow: kept.filter((stream) => stream.direction === "INFLOW"),
  };
}

/** The other streams of the same merchant. */
export function sameMerchantStreams(
  streams: readonly RecurringStream[],
  stream: RecurringStream,
): RecurringStream[] {
  return streams.filter(
    (other) => other.id !== stream.id && other.merchantKey === stream.merchantKey,
  );
}

/** "Mar 5, 2024": the calendar day the text names, in every time zone. */
export function fullDate(date: string): string {
  return shortDayLabel(date, true);
}
