import type { ForecastPoint } from "../planning/types";
import { linePath, nearestIndex } from "../ui/chartMath";
import { useMeasuredWidth } from "../ui/useMeasuredWidth";
import { chartHeightPx, forecastChart } from "./forecastEntries";

const initialWidth = 640;

interface ForecastChartProps {
  points: readonly ForecastPoint[];
  /** The hovered point's index, or null. */
  onHover: (index: number | null) => void;
  hovered: number | null;
}

/** The estimated daily balance as a line, with the zero line once it dips below. */
export function ForecastChart({ points, onHover, hovered }: ForecastChartProps) {
  const { ref, width } = useMeasuredWidth(initialWidth);
  const chart = forecastChart(points, width);
  const last = chart.points.at(-1);
  const hover = hovered === null ? undefined : chart.points[hovered];
  return (
    <div ref={ref} className="w-full">
      <svg
        role="img"
        aria-label="Estimated daily balance over the next 30 days"
        width={width}
        height={chartHeightPx}
        className="block overflow-visible"
        onPointerMove={(event) => {
          const x = event.clientX - event.currentTarget.getBoundingClientRect().left;
          onHover(nearestIndex(chart.points, x));
        }}
        onPointerLeave={() => onHover(null)}
      >
        {[0.25, 0.5, 0.75].map((at) => (
          <line
            key={at}
            x1={width * at}
            x2={width * at}
            y1={0}
            y2={chartHeightPx}
            className="stroke-border-hairline"
          />
        ))}
        {chart.zeroY !== null && (
          <line
            data-testid="forecast-zero-line"
            x1={0}
            x2={width}
            y1={chart.zeroY}
            y2={chart.zeroY}
            strokeDasharray="3 3"
            className="stroke-negative"
          />
        )}
        <path
          d={linePath(chart.points)}
          fill="none"
          strokeWidth={2}
          strokeLinejoin="round"
          className="stroke-accent"
        />
        {last && <circle cx={last.x} cy={last.y} r={4} className="fill-accent" />}
        {hover && (
          <>
            <line
              x1={hover.x}
              x2={hover.x}
              y1={0}
              y2={chartHeightPx}
              opacity={0.35}
              className="stroke-ink-secondary"
            />
            <circle cx={hover.x} cy={hover.y} r={3.5} className="fill-ink-primary" />
          </>
        )}
      </svg>
    </div>
  );
}
