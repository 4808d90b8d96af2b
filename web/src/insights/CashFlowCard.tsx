import { useState } from "react";
import { shortMonthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { nearestIndex } from "../ui/chartMath";
import { monoLabelClass } from "../ui/classes";
import { useMeasuredWidth } from "../ui/useMeasuredWidth";
import { CardError, CardPlaceholder } from "./CardStates";
import {
  cashFlowBars,
  cashFlowBaseline,
  cashFlowChartHeight,
  cashFlowUnmeasuredWidth,
  hasActivity,
  headlineIndex,
  keptPercent,
  labelIndexes,
  labelPlacement,
} from "./cashFlow";
import type { CashFlowHistory, CashFlowMonth } from "./types";

const placeholderHeight = 196;
const noMonth: CashFlowMonth = { month: "", inCents: 0, outCents: 0, netCents: 0, partial: false };

function Legend() {
  const swatch = "inline-block size-2 rounded-[2px]";
  return (
    <div className="flex items-center gap-3 text-caption text-ink-muted">
      <span className="flex items-center gap-1">
        <span className={`${swatch} bg-positive`} /> In
      </span>
      <span className="flex items-center gap-1">
        <span className={`${swatch} bg-negative`} /> Out
      </span>
      <span className="flex items-center gap-1">
        <span className="inline-block size-1.5 rounded-full bg-ink-primary" /> Net
      </span>
    </div>
  );
}

function Chart({
  months,
  hovered,
  onHover,
}: {
  months: readonly CashFlowMonth[];
  hovered: number | null;
  onHover: (index: number | null) => void;
}) {
  const { ref, width } = useMeasuredWidth(cashFlowUnmeasuredWidth);
  const { slot, bars } = cashFlowBars(months, width);
  const hoveredBar = hovered === null ? undefined : bars[hovered];
  return (
    <div ref={ref} className="w-full">
      <svg
        role="img"
        aria-label="Cash flow by month"
        width={width}
        height={cashFlowChartHeight}
        className="block"
        onPointerMove={(event) => {
          const x = event.clientX - event.currentTarget.getBoundingClientRect().left;
          onHover(
            nearestIndex(
              bars.map((bar) => ({ x: bar.centerX, y: 0 })),
              x,
            ),
          );
        }}
        onPointerLeave={() => onHover(null)}
      >
        {hoveredBar && (
          <rect
            x={hoveredBar.slotX}
            y={0}
            width={slot}
            height={cashFlowChartHeight}
            rx={1}
            className="fill-surface-sunken"
          />
        )}
        {bars.map((bar, i) => (
          <g key={months[i]?.month ?? i} opacity={bar.opacity}>
            <rect
              x={bar.barX}
              y={bar.inTop}
              width={bar.barWidth}
              height={cashFlowBaseline - bar.inTop}
              className="fill-positive"
            />
            <rect
              x={bar.barX}
              y={cashFlowBaseline}
              width={bar.barWidth}
              height={bar.outBottom - cashFlowBaseline}
              className="fill-negative"
            />
          </g>
        ))}
        <line
          x1={0}
          x2={width}
          y1={cashFlowBaseline}
          y2={cashFlowBaseline}
          className="stroke-ink-primary"
          strokeWidth={0.8}
        />
        {bars.map((bar, i) => (
          <circle
            key={months[i]?.month ?? i}
            cx={bar.centerX}
            cy={bar.netY}
            r={2.2}
            opacity={bar.opacity}
            className="fill-ink-primary"
          />
        ))}
      </svg>
      <div className="relative mt-1 h-4 text-tag text-ink-muted">
        {labelIndexes(months.length).map((index) => {
          const { align, leftPercent } = labelPlacement(index, months.length);
          const shift = { start: "0", end: "-100%", center: "-50%" }[align];
          return (
            <span
              key={index}
              className="absolute top-0 whitespace-nowrap"
              style={{ left: `${leftPercent}%`, transform: `translateX(${shift})` }}
            >
              {shortMonthName(months[index]?.month ?? "")}
            </span>
          );
        })}
      </div>
    </div>
  );
}

/** Money in, out and net of each recent month. */
export function CashFlowCard({
  history,
  error,
}: {
  history: CashFlowHistory | null;
  error: string | null;
}) {
  const [hovered, setHovered] = useState<number | null>(null);
  if (error) return <CardError subject="cash flow" />;
  if (!history) return <CardPlaceholder height={placeholderHeight} />;

  const { months } = history;
  const active = hasActivity(months);
  const headline = months[headlineIndex(months, hovered)] ?? noMonth;
  const kept = keptPercent(headline);
  return (
    <section aria-label="Cash flow" className="flex flex-col gap-2">
      <div className="flex items-start justify-between gap-3">
        <div>
          <p className={`${monoLabelClass} text-ink-secondary`}>Cash flow</p>
          <p
            className={`text-heading font-semibold tabular-nums ${
              headline.netCents < 0 ? "text-negative" : "text-positive"
            }`}
          >
            {formatMoney(headline.netCents)}
          </p>
          <p className="text-meta text-ink-secondary">
            {active
              ? `${shortMonthName(headline.month)} · in ${formatMoney(headline.inCents)} · out ${formatMoney(
                  headline.outCents,
                )}${kept === null ? "" : ` · ${kept}% kept`}`
              : "No activity yet"}
          </p>
        </div>
        {active && <Legend />}
      </div>
      {active && <Chart months={months} hovered={hovered} onHover={setHovered} />}
    </section>
  );
}
