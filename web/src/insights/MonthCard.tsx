import { formatMoney } from "../domain/money";
import { reportMonthTitle, sparklinePath } from "./reports";
import type { ReportMonth } from "./types";

const sparkWidth = 52;
const sparkHeight = 16;

/** One month of the reports list, with its net, sparkline and money in and out. */
export function MonthCard({
  entry,
  selected,
  onSelect,
}: {
  entry: ReportMonth;
  selected: boolean;
  onSelect: () => void;
}) {
  const tone = entry.netCents < 0 ? "text-negative" : "text-positive";
  const path = sparklinePath(entry.series, sparkWidth, sparkHeight);
  return (
    <button
      type="button"
      aria-current={selected ? "true" : undefined}
      onClick={onSelect}
      className={`flex w-full flex-col gap-1 rounded-lg border px-3 py-2.5 text-left transition-colors ${
        selected
          ? "border-transparent bg-surface-card ring-2 ring-accent"
          : "border-border-subtle bg-surface-card/50 hover:border-ink-muted"
      }`}
    >
      <span className="flex items-center gap-1.5 text-body font-medium text-ink-primary">
        {reportMonthTitle(entry.month)}
        {entry.partial && (
          <span className="rounded bg-surface-sunken px-1 font-mono text-micro text-ink-muted">
            MTD
          </span>
        )}
      </span>
      <span className={`flex items-center justify-between gap-2 ${tone}`}>
        <span className="text-body font-semibold tabular-nums">{formatMoney(entry.netCents)}</span>
        {path && (
          <svg
            aria-hidden="true"
            width={sparkWidth}
            height={sparkHeight}
            viewBox={`0 0 ${sparkWidth} ${sparkHeight}`}
          >
            <path
              d={path}
              fill="none"
              stroke="currentColor"
              strokeWidth={1.25}
              strokeLinecap="round"
              strokeLinejoin="round"
            />
          </svg>
        )}
      </span>
      <span className="text-caption text-ink-muted tabular-nums">
        {formatMoney(entry.inCents)} · {formatMoney(entry.outCents === 0 ? 0 : -entry.outCents)}
      </span>
    </button>
  );
}
