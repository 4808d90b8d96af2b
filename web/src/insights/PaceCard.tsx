import { monthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { monoLabelClass } from "../ui/classes";
import { useMeasuredWidth } from "../ui/useMeasuredWidth";
import { CardError, CardPlaceholder } from "./CardStates";
import { paceView, projectionLabel } from "./pace";
import type { SpendingPace } from "./types";

const placeholderHeight = 130;

function ClosingLine({
  pace,
  over,
  difference,
}: {
  pace: SpendingPace;
  over: boolean;
  difference: number | null;
}) {
  const usual =
    pace.typicalMonthCents === null ? "" : ` of a usual ${formatMoney(pace.typicalMonthCents)}`;
  if (pace.typicalToDateCents === null) {
    return <>On track for {formatMoney(pace.projectedCents)}</>;
  }
  if (difference === null) {
    return <>{`On track for ${formatMoney(pace.projectedCents)}${usual}`}</>;
  }
  return (
    <>
      <span className={over ? "text-negative" : "text-positive"}>
        {`${over ? "▲" : "▼"} ${Math.abs(difference)}%`}
      </span>
      {` ${over ? "over" : "under"} typical · on track for ${formatMoney(pace.projectedCents)}${usual}`}
    </>
  );
}

/** This month's spending so far against the household's typical month. */
export function PaceCard({ pace, error }: { pace: SpendingPace | null; error: string | null }) {
  if (error) return <CardError subject="spending pace" />;
  if (!pace) return <CardPlaceholder height={placeholderHeight} />;
  return <PaceBody pace={pace} />;
}

function PaceBody({ pace }: { pace: SpendingPace }) {
  // Measured where the labels stand, so "typical" is left out where it would meet them.
  const labels = useMeasuredWidth(320);
  const view = paceView(pace, labels.width);
  return (
    <section aria-label="Spending pace" className="flex flex-col gap-2">
      <p className={`${monoLabelClass} text-ink-secondary`}>{monthName(pace.month)} pace</p>
      <p className="text-heading font-semibold tabular-nums text-ink-primary">
        {formatMoney(pace.spentCents)}
      </p>
      <p className="text-meta text-ink-secondary">
        {`Day ${pace.dayOfMonth} of ${pace.daysInMonth}`}
        {pace.typicalToDateCents !== null &&
          ` · typical by now ${formatMoney(pace.typicalToDateCents)}`}
      </p>
      <div className="relative mt-1 h-1.5 w-full rounded-full bg-surface-sunken">
        <div
          data-testid="pace-fill"
          className={`absolute inset-y-0 left-0 rounded-full ${view.over ? "bg-negative/70" : "bg-accent/70"}`}
          style={{ width: `${view.fillPercent}%` }}
        />
        {view.typicalPercent !== null && (
          <div
            data-testid="pace-typical"
            className="absolute -top-1 -bottom-1 w-px bg-ink-primary"
            style={{ left: `${view.typicalPercent}%` }}
          />
        )}
        <div
          data-testid="pace-projection"
          className="absolute -top-1 -bottom-1 border-l border-dashed border-ink-muted"
          style={{ left: `${view.projectionPercent}%` }}
        />
      </div>
      <div ref={labels.ref} className="relative h-4 text-tag text-ink-muted">
        <span className="absolute left-0">$0</span>
        {view.showTypicalWord && view.typicalPercent !== null && (
          <span className="absolute -translate-x-1/2" style={{ left: `${view.typicalPercent}%` }}>
            typical
          </span>
        )}
        <span className="absolute right-0">{projectionLabel(pace.projectedCents)}</span>
      </div>
      <p className="text-meta text-ink-secondary">
        <ClosingLine pace={pace} over={view.over} difference={view.differencePercent} />
      </p>
    </section>
  );
}
