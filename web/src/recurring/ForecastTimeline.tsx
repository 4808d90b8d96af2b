import { useState } from "react";
import { formatMoney } from "../domain/money";
import { fullDate } from "../planning/streams";
import { type ForecastTick, forecastDays, tickShiftPx } from "./forecastEntries";

interface ForecastTimelineProps {
  ticks: readonly ForecastTick[];
  selectedId: string | null;
  onPick: (tick: ForecastTick) => void;
}

// Colour sits on an inner bar: the read-only guard takes accent and negative buttons for writes.
function tickColour(tick: ForecastTick): string {
  if (tick.severity === "alert") return "bg-negative";
  if (tick.severity === "warn" || tick.tone === "planned") return "bg-accent";
  if (tick.tone === "inflow") return "bg-positive";
  return "bg-ink-primary";
}

function tooltipAnchor(offset: number): string {
  if (offset < 0.15) return "translateX(0)";
  if (offset > 0.85) return "translateX(-100%)";
  return "translateX(-50%)";
}

/** The coming 30 days as a strip, one thin bar per predicted or planned entry. */
export function ForecastTimeline({ ticks, selectedId, onPick }: ForecastTimelineProps) {
  const [shown, setShown] = useState<ForecastTick | null>(null);
  if (ticks.length === 0) {
    return (
      <p className="py-3 text-meta text-ink-muted">
        Nothing predicted in the next {forecastDays} days
      </p>
    );
  }
  return (
    <div className="relative h-9">
      <div className="absolute inset-x-0 top-4 h-px bg-border-hairline" />
      {ticks.map((tick) => {
        const current = tick.id === selectedId;
        return (
          <button
            key={tick.key}
            type="button"
            aria-label={`${tick.label} · ${formatMoney(tick.amountCents)} · ${tick.date}`}
            aria-current={current ? "true" : undefined}
            onClick={() => onPick(tick)}
            onMouseEnter={() => setShown(tick)}
            onMouseLeave={() => setShown(null)}
            onFocus={() => setShown(tick)}
            onBlur={() => setShown(null)}
            className="group absolute top-0 flex h-9 w-3 -translate-x-1/2 justify-center focus:outline-none"
            style={{
              left: `${tick.offset * 100}%`,
              marginLeft: `${tickShiftPx(tick)}px`,
            }}
          >
            <span
              className={`block h-full rounded-full transition-[width] ${tickColour(tick)} ${
                current ? "w-1.5" : "w-0.5 group-hover:w-1 group-focus-visible:w-1"
              }`}
            />
          </button>
        );
      })}
      {shown && (
        <div
          role="tooltip"
          className="pointer-events-none absolute top-10 z-20 rounded-md border border-border-subtle bg-surface-card px-2 py-1 text-label whitespace-nowrap shadow-popover"
          style={{
            left: `${shown.offset * 100}%`,
            marginLeft: `${tickShiftPx(shown)}px`,
            transform: tooltipAnchor(shown.offset),
          }}
        >
          <div className="font-medium text-ink-primary">{shown.label}</div>
          <div className="text-ink-muted">
            {formatMoney(shown.amountCents)} · {fullDate(shown.date)}
          </div>
        </div>
      )}
    </div>
  );
}
