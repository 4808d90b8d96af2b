// The stacked chart of what is owed month by month: one band per debt, the minimums-only line,
// clear-month markers and the axes, in the chart's own coordinates.
import { balanceAfterOf, monthIndex } from "../planning/payoff";
import type { Debt, PayoffPlan, PayoffSchedule } from "../planning/types";
import { monthLabel } from "./monthLabel";
import { axisTicks, spacedTicks, timelineAxis } from "./timelineAxis";

export const chartWidth = 1_152;
export const chartHeight = 262;
const plotLeft = 60;
const plotTop = 8;
const plotWidth = 1_080;
const plotHeight = 220;
const axisY = 258;

export type Anchor = "start" | "middle" | "end";
export type ChartBand = { accountId: string; name: string; points: string; opacity: number };
export type ChartMarker = {
  accountId: string;
  x: number;
  label: string;
  labelX: number;
  labelY: number;
  anchor: Anchor;
};
export type ChartGridline = { y: number; label: string };
export type ChartTick = { key: string; x: number; label: string; anchor: Anchor };

export type OwedChartData = {
  bands: ChartBand[];
  baseline: string;
  markers: ChartMarker[];
  gridlines: ChartGridline[];
  ticks: ChartTick[];
};

/** Short money for the y axis: "$0", "$6.2k", "$12k". */
export function chartMoneyLabel(cents: number): string {
  const dollars = cents / 100;
  if (dollars === 0) return "$0";
  if (dollars < 10_000) return `$${(dollars / 1_000).toFixed(1)}k`;
  return `$${Math.round(dollars / 1_000)}k`;
}

const point = (x: number, y: number) => `${x},${y}`;
const round10 = (value: number) => Math.round(value * 1e10) / 1e10;

/** Null when nothing simulated is owed: there is no chart then. */
export function owedChartModel(
  schedule: PayoffSchedule,
  plan: PayoffPlan,
  debts: readonly Pick<Debt, "accountId" | "name" | "balanceCents">[],
  today: string,
): OwedChartData | null {
  const lanes = plan.lanes.filter((lane) => lane.reason !== "unknown_minimum");
  const debtOf = (id: string) => debts.find((debt) => debt.accountId === id);
  const starts = lanes.map((lane) => Math.max(debtOf(lane.accountId)?.balanceCents ?? 0, 0));
  const total = starts.reduce((sum, cents) => sum + cents, 0);
  if (lanes.length === 0 || total === 0) return null;

  const axis = timelineAxis(plan, today);
  const span = axis.span;
  const months = schedule.months.slice(0, span);
  const x = (k: number) => plotLeft + (plotWidth * (k + 1)) / span;
  const y = (cents: number) => plotTop + plotHeight * (1 - Math.min(cents, total) / total);
  const xs = [plotLeft, ...months.map((_, k) => x(k))];

  // Each lane's balance at every x: its start, then its balance after each month. Every month
  // lists the same debts in the same order, so a lane's place is looked up once.
  const series = lanes.map((lane, i) => {
    const at = months[0]?.payments.findIndex((p) => p.accountId === lane.accountId) ?? -1;
    return [starts[i] ?? 0, ...months.map((month) => balanceAfterOf(month, at, lane.accountId))];
  });

  // Each band's lower edge is the upper edge of the band beneath it, so every level's points
  // are written once and shared (the chart redraws on every keystroke in the extra field).
  const xTexts = xs.map(String);
  const levelPoints = (level: readonly number[]) =>
    xTexts.map((px, k) => `${px},${y(level[k] ?? 0)}`);
  const bands: ChartBand[] = [];
  let below = xs.map(() => 0);
  let lowerPoints = levelPoints(below);
  for (let i = lanes.length - 1; i >= 0; i--) {
    const lane = lanes[i];
    const own = series[i];
    if (!lane || !own) continue;
    const above = below.map((cents, k) => cents + (own[k] ?? 0));
    const upperPoints = levelPoints(above);
    bands.unshift({
      accountId: lane.accountId,
      name: debtOf(lane.accountId)?.name ?? lane.accountId,
      points: `${upperPoints.join(" ")} ${lowerPoints.slice().reverse().join(" ")}`,
      opacity: lanes.length === 1 ? 0.7 : round10(1 - (0.7 * i) / (lanes.length - 1)),
    });
    below = above;
    lowerPoints = upperPoints;
  }

  const baselinePoints = [point(plotLeft, y(total))];
  let lastKnown = total;
  for (let k = 0; k < months.length; k++) {
    lastKnown = schedule.baseline[k]?.balanceAfterCents ?? lastKnown;
    baselinePoints.push(point(x(k), y(lastKnown)));
  }

  const plotRight = plotLeft + plotWidth;
  const markers = lanes
    .flatMap((lane) => {
      if (lane.clearMonth === null) return [];
      const k = Math.max(0, monthIndex(lane.clearMonth) - axis.origin);
      const name = debtOf(lane.accountId)?.name ?? lane.accountId;
      return [
        { accountId: lane.accountId, x: x(k), label: `${name} · ${monthLabel(lane.clearMonth)}` },
      ];
    })
    .sort((a, b) => a.x - b.x)
    .map((marker, i): ChartMarker => {
      const atEdge = marker.x >= plotRight;
      return {
        ...marker,
        labelX: atEdge ? marker.x - 6 : marker.x + 6,
        labelY: i % 2 === 0 ? 22 : 38,
        anchor: atEdge ? "end" : "start",
      };
    });

  const gridlines = [total, total / 2, 0].map((cents) => ({
    y: y(cents),
    label: chartMoneyLabel(cents),
  }));

  // 11 px text in the view box's own units: the labels scale with the chart, so the plot's
  // width decides which year ticks fit beside the end month.
  const ticks = spacedTicks(axisTicks(axis), plotWidth, (label) => label.length * 6.6).map(
    (tick): ChartTick => ({
      key: tick.key,
      x: plotLeft + plotWidth * tick.offset,
      label: tick.label,
      anchor: tick.offset === 0 ? "start" : tick.offset === 1 ? "end" : "middle",
    }),
  );

  return { bands, baseline: baselinePoints.join(" "), markers, gridlines, ticks };
}

export const chartGeometry = { plotLeft, plotTop, plotWidth, plotHeight, axisY } as const;
