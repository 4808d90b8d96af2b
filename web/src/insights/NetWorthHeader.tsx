// Used by the overview dashboard and the sign-in page's preview: net worth, its history and range.
import { useState } from "react";
import { formatMoney } from "../domain/money";
import {
  dateLabels,
  type NetWorthPoint,
  type NetWorthRange,
  netWorthRangeLabels,
  netWorthRanges,
} from "../ledger/netWorth";
import { shortDate } from "../ui/chartMath";
import { NetWorthChart } from "./NetWorthChart";

export type NetWorthHeaderProps = {
  netCents: number;
  assetCents: number;
  debtCents: number;
  points: readonly NetWorthPoint[];
  trackingSince: string | null;
  range: NetWorthRange;
  today: string;
  loading: boolean;
  onRangeChange: (range: NetWorthRange) => void;
};

function AssetsPart({ assetCents, debtCents }: { assetCents: number; debtCents: number }) {
  if (debtCents === 0) return null;
  return (
    <span className="text-ink-secondary">
      {" · "}
      {formatMoney(assetCents)}
      {" assets"}
      {" · "}
      {formatMoney(debtCents)}
      {" debts"}
    </span>
  );
}

export function NetWorthHeader(props: NetWorthHeaderProps) {
  const { points, trackingSince, range, today, loading, onRangeChange } = props;
  const [hovered, setHovered] = useState<NetWorthPoint | null>(null);
  const first = points[0];
  const last = points[points.length - 1];
  const history = points.length >= 2 && first && last ? { first, last } : null;
  const shown = hovered ?? props;
  const change = history ? (hovered ?? history.last).netCents - history.first.netCents : 0;

  return (
    <section aria-label="Net worth" className="flex flex-col gap-2">
      <div className="flex items-center justify-between gap-3">
        <span className="text-meta font-medium text-ink-secondary">Net Worth</span>
        <fieldset aria-label="History range" className="flex gap-1">
          {netWorthRanges.map((key) => (
            <button
              key={key}
              type="button"
              data-demo={`range-${key}`}
              aria-pressed={key === range}
              onClick={() => onRangeChange(key)}
              className={`rounded-md px-2 py-0.5 text-label font-medium transition-colors ${
                key === range ? "text-ink-primary" : "text-ink-muted hover:text-ink-secondary"
              }`}
            >
              {netWorthRangeLabels[key]}
            </button>
          ))}
        </fieldset>
      </div>
      <p
        className={`font-display text-display-xl leading-tight font-medium tracking-tight ${
          shown.netCents < 0 ? "text-negative" : "text-ink-primary"
        }`}
      >
        {formatMoney(shown.netCents)}
      </p>
      {loading ? (
        <>
          <div className="min-h-4" />
          <div className="min-h-[155px]" />
        </>
      ) : (
        <>
          <p className="text-ui">
            {history ? (
              <>
                <span className={change < 0 ? "text-negative" : "text-positive"}>
                  {`${change < 0 ? "▼" : "▲"} ${formatMoney(Math.abs(change))}`}
                </span>
                <span className="text-ink-secondary">{` since ${shortDate(history.first.date)}`}</span>
              </>
            ) : (
              <span className="text-ink-secondary">
                {trackingSince
                  ? `Tracking since ${shortDate(trackingSince)}`
                  : "Tracking starts on the next sync"}
              </span>
            )}
            <AssetsPart assetCents={shown.assetCents} debtCents={shown.debtCents} />
          </p>
          {history && (
            <div className="mt-5">
              <NetWorthChart points={points} hovered={hovered} onHover={setHovered} />
              <div className="mt-1.5 flex justify-between text-caption text-ink-muted">
                {dateLabels(points, today).map((label, i) => (
                  // biome-ignore lint/suspicious/noArrayIndexKey: labels are fixed positions
                  <span key={i}>{label}</span>
                ))}
              </div>
            </div>
          )}
        </>
      )}
    </section>
  );
}
