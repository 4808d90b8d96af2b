// The month axis of the payoff lanes and the owed chart, and what each lane row draws on it.

import { addMonths, monthKey } from "../domain/dates";
import { formatMoney, rateText } from "../domain/money";
import { monthIndex } from "../planning/payoff";
import type { Debt, PayoffLane, PayoffPlan } from "../planning/types";
import { monthLabel } from "./monthLabel";

export type TimelineAxis = {
  /** Today's month. */
  startMonth: string;
  endMonth: string;
  /** Month index of today's month. */
  origin: number;
  /** Months from today's month to the end month, both included. */
  span: number;
};

export type AxisTick = { key: string; label: string; offset: number };

export type SegmentKey = "minimum" | "extra" | "boost";
export type LaneSegment = { key: SegmentKey; start: number; end: number };

type LaneDebt = Pick<Debt, "accountId" | "name" | "minimumPaymentCents">;

/** The debt-free month, else the latest clear month; never before today's month. */
export function axisEndMonth(plan: Pick<PayoffPlan, "debtFreeMonth" | "lanes">, today: string) {
  let end = monthKey(today);
  const candidates = plan.debtFreeMonth
    ? [plan.debtFreeMonth]
    : plan.lanes.flatMap((lane) => (lane.clearMonth ? [lane.clearMonth] : []));
  for (const month of candidates) if (month > end) end = month;
  return end;
}

export function timelineAxis(
  plan: Pick<PayoffPlan, "debtFreeMonth" | "lanes">,
  today: string,
): TimelineAxis {
  const startMonth = monthKey(today);
  const endMonth = axisEndMonth(plan, today);
  const origin = monthIndex(startMonth);
  return { startMonth, endMonth, origin, span: monthIndex(endMonth) - origin + 1 };
}

/** "Now", whole-year ticks (at most about eight), and the end month. */
export function axisTicks(axis: TimelineAxis): AxisTick[] {
  const ticks: AxisTick[] = [{ key: "now", label: "Now", offset: 0 }];
  if (axis.span > 1) {
    const step = Math.ceil(axis.span / 12 / 8) * 12;
    for (let m = step; m < axis.span - 1; m += step) {
      const offset = m / axis.span;
      if (offset > 0.95) break;
      const month = addMonths(axis.startMonth, m);
      ticks.push({ key: month, label: monthLabel(month), offset });
    }
  }
  ticks.push({ key: "end", label: monthLabel(axis.endMonth), offset: 1 });
  return ticks;
}

export type TickBox = { left: number; right: number };

/** Where a tick's label sits on an axis `width` wide: "Now" from the left edge, the end flush
 * right, the others centred on their place. */
export function tickBox(tick: AxisTick, width: number, labelWidth: number): TickBox {
  if (tick.offset <= 0) return { left: 0, right: labelWidth };
  if (tick.offset >= 1) return { left: width - labelWidth, right: width };
  const centre = tick.offset * width;
  return { left: centre - labelWidth / 2, right: centre + labelWidth / 2 };
}

/**
 * The ticks whose labels fit: "Now" and the end month always stay; a year tick whose label
 * would touch the one kept before it or the end label (closer than `gap`) is left out, so
 * "Dec 2036" never lands on "Feb 2038" however narrow the axis.
 */
export function spacedTicks(
  ticks: readonly AxisTick[],
  width: number,
  labelWidth: (label: string) => number,
  gap = 8,
): AxisTick[] {
  const first = ticks[0];
  const last = ticks[ticks.length - 1];
  if (!first || !last || ticks.length <= 2) return [...ticks];
  const box = (tick: AxisTick) => tickBox(tick, width, labelWidth(tick.label));
  const end = box(last);
  const kept = [first];
  let before = box(first);
  for (const tick of ticks.slice(1, -1)) {
    const here = box(tick);
    if (here.left < before.right + gap || here.right > end.left - gap) continue;
    kept.push(tick);
    before = here;
  }
  kept.push(last);
  return kept;
}

const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

/** The minimum-only, extra and boosted stretches of a lane, as fractions of the axis. */
export function laneSegments(lane: PayoffLane, axis: TimelineAxis): LaneSegment[] {
  if (lane.reason === "unknown_minimum") return [];
  if (lane.reason === "does_not_clear" || lane.clearMonth === null) {
    return [{ key: "minimum", start: 0, end: 1 }];
  }
  const end = clamp01((monthIndex(lane.clearMonth) - axis.origin + 1) / axis.span);
  const at = (month: string | null) =>
    month === null ? end : clamp01((monthIndex(month) - axis.origin) / axis.span);
  const focus = at(lane.focusFrom);
  const boost = at(lane.boostFrom);
  const segments: LaneSegment[] = [];
  if (focus > 0) segments.push({ key: "minimum", start: 0, end: focus });
  if (boost > focus) segments.push({ key: "extra", start: focus, end: boost });
  if (end > boost) segments.push({ key: "boost", start: boost, end });
  return segments;
}

/** "+ $20.00 a month freed by Visa": the minimums that joined this lane's extra. */
export function freedNote(
  lane: PayoffLane,
  lanes: readonly PayoffLane[],
  debts: readonly LaneDebt[],
): string | null {
  const boostFrom = lane.boostFrom;
  if (boostFrom === null) return null;
  const freed: LaneDebt[] = [];
  for (const other of lanes) {
    if (other.accountId === lane.accountId) continue;
    if (other.clearMonth === null || !(other.clearMonth < boostFrom)) continue;
    const debt = debts.find((d) => d.accountId === other.accountId);
    if (debt && debt.minimumPaymentCents !== null) freed.push(debt);
  }
  const [only] = freed;
  if (!only) return null;
  const sum = freed.reduce((total, debt) => total + (debt.minimumPaymentCents ?? 0), 0);
  const who = freed.length === 1 ? only.name : `${freed.length} debts`;
  return `+ ${formatMoney(sum)} a month freed by ${who}`;
}

export type LaneSubline = { text: string; warning: boolean };

/** A minimum below the monthly interest is a warning; otherwise the rate and balance. */
export function interestWarning(
  debt: Pick<Debt, "minimumPaymentCents" | "effectiveAprBps" | "balanceCents">,
  lane: Pick<PayoffLane, "monthlyInterestCents">,
): LaneSubline {
  const minimum = debt.minimumPaymentCents;
  const interest = lane.monthlyInterestCents;
  if (minimum !== null && interest !== null && minimum < interest) {
    return {
      text: `${formatMoney(minimum)} min · ${formatMoney(interest)} interest`,
      warning: true,
    };
  }
  return {
    text: `${rateText(debt.effectiveAprBps)} · ${formatMoney(debt.balanceCents)}`,
    warning: false,
  };
}
