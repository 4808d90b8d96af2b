// What the forecast panel derives from its account: each entry's kind, the day strip's items
// with their stacking, the names of a day's events, the chart's geometry and the entry
// dialog's checks.

import { amountInputText } from "../domain/money";
import { daysBetween } from "../planning/days";
import { parseEntryId } from "../planning/forecast";
import { topSeverity } from "../planning/streams";
import type {
  FlagSeverity,
  ForecastEvent,
  ForecastPoint,
  RecurringStream,
} from "../planning/types";
import type { ChartPoint } from "../ui/chartMath";
import {
  dateInputMessage,
  maxAmountCents,
  parseDateInput,
  parseMoney,
  parseOptionalDate,
} from "../ui/parsers";

export const forecastDays = 30;
export const entryNameMax = 200;
export const stackStepPx = 12;
export const chartHeightPx = 72;
export const chartMarginPx = 6;
const namesShown = 3;

export type EntryKind = "Predicted" | "Adjusted" | "Planned";

/** Predicted by the service, one changed occurrence of a prediction, or the household's own. */
export function entryKind(event: Pick<ForecastEvent, "id" | "manual">): EntryKind {
  if (!event.manual) return "Predicted";
  return parseEntryId(event.id) === null ? "Planned" : "Adjusted";
}

export type TickTone = "planned" | "inflow" | "outflow";

export type ForecastTick = {
  key: string;
  /** The stream id, else the event id. */
  id: string;
  label: string;
  date: string;
  dayOffset: number;
  /** 0 at today, 1 at the end of the period. */
  offset: number;
  tone: TickTone;
  severity: FlagSeverity | null;
  amountCents: number;
  /** How many earlier items share its day. */
  stackIndex: number;
};

export function forecastTicks(
  events: readonly ForecastEvent[],
  streams: readonly RecurringStream[],
  today: string,
): ForecastTick[] {
  const perDay = new Map<number, number>();
  return events.map((event) => {
    const dayOffset = daysBetween(today, event.date);
    const stackIndex = perDay.get(dayOffset) ?? 0;
    perDay.set(dayOffset, stackIndex + 1);
    const stream = streams.find((candidate) => candidate.id === event.streamId);
    return {
      key: event.id,
      id: event.streamId ?? event.id,
      label: event.label,
      date: event.date,
      dayOffset,
      offset: Math.min(Math.max(dayOffset / forecastDays, 0), 1),
      tone: event.manual ? "planned" : event.amountCents > 0 ? "inflow" : "outflow",
      severity: stream ? topSeverity(stream) : null,
      amountCents: event.amountCents,
      stackIndex,
    };
  });
}

/** Items of one day fan out toward the middle of the strip, so none leaves it. */
export function tickShiftPx(tick: Pick<ForecastTick, "offset" | "stackIndex">): number {
  const step = tick.stackIndex * stackStepPx;
  return tick.offset <= 0.5 || step === 0 ? step : -step;
}

/** "Rent, Gym, Water +2": the first names of a day's events and how many more. */
export function dayEventsText(events: readonly Pick<ForecastEvent, "label">[]): string {
  const names = events
    .slice(0, namesShown)
    .map((event) => event.label)
    .join(", ");
  const rest = events.length - namesShown;
  return rest > 0 ? `${names} +${rest}` : names;
}

/** The chart's points, its scale always including 0; null y of 0 when nothing is below it. */
export function forecastChart(
  points: readonly ForecastPoint[],
  width: number,
): { points: ChartPoint[]; zeroY: number | null } {
  const balances = points.map((point) => point.balanceCents);
  const low = Math.min(0, ...balances);
  const range = Math.max(0, ...balances) - low;
  const inner = chartHeightPx - 2 * chartMarginPx;
  const y = (v: number) =>
    range === 0 ? chartHeightPx / 2 : chartMarginPx + (1 - (v - low) / range) * inner;
  const n = points.length;
  return {
    points: balances.map((v, i) => ({ x: n > 1 ? (i / (n - 1)) * width : 0, y: y(v) })),
    zeroY: balances.some((v) => v < 0) ? y(0) : null,
  };
}

/** The amount field's text for an entry: two decimals of its size, empty for 0. */
export function amountText(amountCents: number): string {
  return amountCents === 0 ? "" : amountInputText(Math.abs(amountCents), { fixed: true });
}

export type EntryDraft = { name: string; date: string; amount: string };

/**
 * The entry's stored date and cents when it may be saved (a name, a calendar day between
 * `firstDay` and `lastDay`, an amount in bounds).
 */
export function entryToSave(
  draft: EntryDraft,
  firstDay: string,
  lastDay: string,
): { date: string; cents: number } | null {
  if (draft.name.trim() === "") return null;
  const date = parseDateInput(draft.date);
  if (date === null || date < firstDay || date > lastDay) return null;
  const cents = parseMoney(draft.amount);
  return cents !== null && cents <= maxAmountCents ? { date, cents } : null;
}

/** What the date field says: nothing while it is empty or names a calendar day. */
export function entryDateMessage(date: string): string | null {
  return parseOptionalDate(date) === "invalid" ? dateInputMessage : null;
}
