import { RefreshCw } from "lucide-react";
import { useState } from "react";
import { formatMoney } from "../domain/money";
import { monoLabelClass, primaryButtonClass } from "../ui/classes";
import { retryBoxClass } from "../ui/RetryBanner";
import { useRun } from "../ui/useRun";
import { refreshRecurring } from "./api";
import { ForecastPanel } from "./ForecastPanel";
import { StreamDetail } from "./StreamDetail";
import { StreamList } from "./StreamList";
import { useRecurringData } from "./useRecurringData";

/** The household's recurring charges and deposits, with the 30-day balance forecast. */
export function RecurringPage() {
  const { overview, forecast, loading, error, load, reloadForecast } = useRecurringData();
  const { run } = useRun();
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [query, setQuery] = useState("");
  const [showGone, setShowGone] = useState(false);
  const [refreshing, setRefreshing] = useState(false);
  const { streams, totals } = overview;
  const selected = streams.find((stream) => stream.id === selectedId);

  const refresh = async () => {
    const result = await run(refreshRecurring, "Recurring refreshed", { busy: setRefreshing });
    if (result.ok) void load();
  };

  return (
    <div data-tour="recurring" className="mx-auto flex w-full max-w-6xl flex-col gap-5 p-6">
      <header className="flex items-start justify-between gap-4">
        <div>
          <h1 className="text-heading font-semibold text-ink-primary">Recurring</h1>
          <p className="text-body text-ink-muted">
            Every charge and deposit that repeats, what it costs a month, and the ones worth a
            second look.
          </p>
        </div>
        <button
          type="button"
          className={`${primaryButtonClass} flex items-center gap-1.5`}
          disabled={refreshing}
          onClick={() => void refresh()}
        >
          <RefreshCw aria-hidden size={13} className={refreshing ? "animate-spin" : ""} />
          Refresh
        </button>
      </header>

      <dl className="flex flex-wrap gap-8">
        <Total label="Going out" value={`${formatMoney(totals.outflowMonthlyCents)} / mo`} />
        <Total label="Coming in" value={`${formatMoney(totals.inflowMonthlyCents)} / mo`} />
        <Total label="Net" value={`${formatMoney(totals.netMonthlyCents)} / mo`} />
        {totals.alertCount > 0 && (
          <Total label="Needs a look" value={String(totals.alertCount)} tone="text-negative" />
        )}
      </dl>

      {error && (
        <div role="alert" className={retryBoxClass}>
          {error}
        </div>
      )}

      {loading && streams.length === 0 ? (
        <p className="text-body text-ink-muted">Loading…</p>
      ) : streams.length === 0 ? (
        <div className="flex flex-col gap-1 py-10 text-center">
          <p className="text-lead font-medium text-ink-primary">Nothing recurring yet</p>
          <p className="text-ui text-ink-muted">
            Plaid needs a few repeats of a charge before it calls it a stream. Sync an account and
            check back.
          </p>
        </div>
      ) : (
        <>
          <ForecastPanel
            streams={streams}
            today={overview.today}
            selectedStreamId={selectedId}
            onSelectStream={setSelectedId}
            forecast={forecast}
            onReload={() => void reloadForecast()}
          />
          <div className="grid grid-cols-[290px_minmax(0,1fr)] items-start gap-5">
            <StreamList
              streams={streams}
              selectedId={selectedId}
              onSelect={setSelectedId}
              query={query}
              onQuery={setQuery}
              showGone={showGone}
              onShowGone={setShowGone}
            />
            {selected ? (
              <StreamDetail
                // Each stream's detail starts afresh: a kept flag place belongs to one stream.
                key={selected.id}
                stream={selected}
                streams={streams}
                onSelect={setSelectedId}
                onChanged={() => void load()}
              />
            ) : (
              <p className="py-10 text-center text-ui text-ink-muted">
                Pick a stream to see its history and what it is doing.
              </p>
            )}
          </div>
        </>
      )}
    </div>
  );
}

function Total({
  label,
  value,
  tone = "text-ink-primary",
}: {
  label: string;
  value: string;
  tone?: string;
}) {
  return (
    <div className="flex flex-col gap-0.5">
      <dt className={`${monoLabelClass} text-ink-muted`}>{label}</dt>
      <dd className={`text-title-lg font-semibold tabular-nums ${tone}`}>{value}</dd>
    </div>
  );
}
