import { useMemo } from "react";
import { formatMoney } from "../domain/money";
import type { NetWorthPoint } from "../ledger/netWorth";
import { chartHeight, chartPoints, linePath, nearestIndex, shortDate } from "../ui/chartMath";
import { useMeasuredWidth } from "../ui/useMeasuredWidth";

const unmeasuredWidth = 640;

function labelShift(x: number, width: number): string {
  if (x > width * 0.75) return "-100%";
  if (x < width * 0.25) return "0";
  return "-50%";
}

export function NetWorthChart({
  points,
  hovered,
  onHover,
}: {
  points: readonly NetWorthPoint[];
  hovered: NetWorthPoint | null;
  onHover: (point: NetWorthPoint | null) => void;
}) {
  const { ref, width } = useMeasuredWidth(unmeasuredWidth);
  const geometry = useMemo(
    () =>
      chartPoints(
        points.map((point) => point.netCents),
        width,
      ),
    [points, width],
  );
  if (points.length < 2) return null;

  const first = geometry[0];
  const last = geometry[geometry.length - 1];
  const hoveredIndex = hovered ? points.indexOf(hovered) : -1;
  const hoveredAt = hoveredIndex >= 0 ? geometry[hoveredIndex] : undefined;

  return (
    <div ref={ref} className="relative w-full">
      {hovered && hoveredAt && (
        <span
          className="pointer-events-none absolute -top-5 text-caption whitespace-nowrap text-ink-secondary"
          style={{ left: hoveredAt.x, transform: `translateX(${labelShift(hoveredAt.x, width)})` }}
        >
          {`${shortDate(hovered.date)} · ${formatMoney(hovered.netCents)}`}
        </span>
      )}
      <svg
        role="img"
        aria-label="Net worth over time"
        width={width}
        height={chartHeight}
        className="block text-accent"
        onPointerMove={(event) => {
          const x = event.clientX - event.currentTarget.getBoundingClientRect().left;
          onHover(points[nearestIndex(geometry, x)] ?? null);
        }}
        onPointerLeave={() => onHover(null)}
      >
        {first && (
          <line
            x1={0}
            x2={width}
            y1={first.y}
            y2={first.y}
            className="stroke-ink-muted"
            strokeWidth={1}
            strokeDasharray="2 4"
          />
        )}
        <path
          d={linePath(geometry)}
          fill="none"
          stroke="currentColor"
          strokeWidth={2}
          strokeLinejoin="round"
          strokeLinecap="round"
        />
        {hoveredAt && (
          <>
            <line
              x1={hoveredAt.x}
              x2={hoveredAt.x}
              y1={0}
              y2={chartHeight}
              stroke="currentColor"
              strokeWidth={1}
              opacity={0.35}
            />
            <circle
              cx={hoveredAt.x}
              cy={hoveredAt.y}
              r={3.5}
              fill="var(--surface-card)"
              stroke="currentColor"
              strokeWidth={2}
            />
          </>
        )}
        {last && <circle cx={last.x} cy={last.y} r={4} fill="currentColor" />}
      </svg>
    </div>
  );
}
