import { useMemo } from "react";
import type { Debt, PayoffPlan, PayoffSchedule } from "../planning/types";
import { chartGeometry, chartHeight, chartWidth, owedChartModel } from "./owedChartModel";

interface OwedChartProps {
  schedule: PayoffSchedule;
  plan: PayoffPlan;
  debts: readonly Debt[];
  today: string;
}

const chartFont = "Inter Tight, ui-sans-serif, system-ui, sans-serif";
const { plotLeft, plotTop, plotWidth, plotHeight, axisY } = chartGeometry;

/** The total owed over time, one stacked band per debt, against paying minimums only. */
export function OwedChart({ schedule, plan, debts, today }: OwedChartProps) {
  const model = useMemo(
    () => owedChartModel(schedule, plan, debts, today),
    [schedule, plan, debts, today],
  );
  if (!model) return null;
  return (
    <div className="flex flex-col gap-2">
      <ul className="flex flex-wrap items-center gap-x-4 gap-y-1 text-label text-ink-secondary">
        {model.bands.map((band) => (
          <li key={band.accountId} className="flex items-center gap-1.5">
            <span
              aria-hidden="true"
              className="inline-block size-2.5 rounded-xs bg-accent"
              style={{ opacity: band.opacity }}
            />
            {band.name}
          </li>
        ))}
        <li className="flex items-center gap-1.5">
          <span
            aria-hidden="true"
            className="inline-block w-4 border-t border-dashed border-ink-secondary"
          />
          Minimums only
        </li>
      </ul>
      <svg
        role="img"
        aria-label="Total owed over time"
        viewBox={`0 0 ${chartWidth} ${chartHeight}`}
        className="h-auto w-full text-ink-muted"
        style={{ fontFamily: chartFont, fontSize: 11 }}
      >
        {model.gridlines.map((line) => (
          <g key={line.label + line.y}>
            <line
              x1={plotLeft}
              x2={plotLeft + plotWidth}
              y1={line.y}
              y2={line.y}
              stroke="var(--border-hairline)"
            />
            <text x={0} y={line.y + 4} fill="currentColor">
              {line.label}
            </text>
          </g>
        ))}
        {model.bands.map((band) => (
          <polygon
            key={band.accountId}
            data-band={band.accountId}
            points={band.points}
            fill="var(--accent)"
            fillOpacity={band.opacity}
          />
        ))}
        <polyline
          data-baseline=""
          points={model.baseline}
          fill="none"
          stroke="var(--ink-secondary)"
          strokeDasharray="4 4"
          strokeWidth={1.5}
        />
        {model.markers.map((marker) => (
          <g key={marker.accountId} data-marker={marker.accountId}>
            <line
              x1={marker.x}
              x2={marker.x}
              y1={plotTop}
              y2={plotTop + plotHeight}
              stroke="var(--ink-primary)"
              strokeOpacity={0.45}
            />
            <text
              x={marker.labelX}
              y={marker.labelY}
              textAnchor={marker.anchor}
              fill="var(--ink-primary)"
            >
              {marker.label}
            </text>
          </g>
        ))}
        {model.ticks.map((tick) => (
          <text key={tick.key} x={tick.x} y={axisY} textAnchor={tick.anchor} fill="currentColor">
            {tick.label}
          </text>
        ))}
      </svg>
    </div>
  );
}
