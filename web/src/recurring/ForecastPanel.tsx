import { useState } from "react";
import { accountLabel } from "../domain/accountLabel";
import { addDays } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { allCashAccounts } from "../planning/forecast";
import { fullDate } from "../planning/streams";
import type { Forecast, ForecastAccount, ForecastEvent, RecurringStream } from "../planning/types";
import { shortDate } from "../ui/chartMath";
import { cardClass, linkClass, monoLabelClass } from "../ui/classes";
import { Select } from "../ui/Select";
import { ForecastChart } from "./ForecastChart";
import { ForecastEntryDialog } from "./ForecastEntryDialog";
import { ForecastTimeline } from "./ForecastTimeline";
import { dayEventsText, entryKind, forecastDays, forecastTicks } from "./forecastEntries";

interface ForecastPanelProps {
  streams: readonly RecurringStream[];
  today: string;
  selectedStreamId: string | null;
  onSelectStream: (id: string) => void;
  forecast: Forecast | null;
  onReload: () => void;
}

type Editing = { entry: ForecastEvent; saved: boolean };

function optionLabel(account: ForecastAccount): string {
  return account.id === "all"
    ? account.name
    : `${account.institutionName} · ${accountLabel(account)}`;
}

/** Each cash account's next 30 days: the balance ahead, the coming entries and the plans. */
export function ForecastPanel({
  streams,
  today,
  selectedStreamId,
  onSelectStream,
  forecast,
  onReload,
}: ForecastPanelProps) {
  const [pickedId, setPickedId] = useState<string | null>(null);
  const [hovered, setHovered] = useState<number | null>(null);
  const [editing, setEditing] = useState<Editing | null>(null);

  const real = forecast?.accounts ?? [];
  const accounts = real.length > 1 ? [allCashAccounts(real), ...real] : real;
  const account = accounts.find((candidate) => candidate.id === pickedId) ?? accounts[0];
  const editable = account !== undefined && account.id !== "all";
  const firstDay = today ? addDays(today, 1) : "";
  const lastDay = today ? addDays(today, forecastDays) : "";

  const open = (entry: ForecastEvent) => {
    const saved = entry.manual && account?.events.some((event) => event.id === entry.id) === true;
    setEditing({ entry, saved });
  };

  const hoverPoint = hovered === null ? undefined : account?.points[hovered];
  const shownPoint = hoverPoint ?? account?.lowest ?? null;
  const dayEvents = shownPoint
    ? (account?.events ?? []).filter((event) => event.date === shownPoint.date)
    : [];

  return (
    <section aria-label="Next 30 days" className={`${cardClass} flex flex-col gap-3 p-4`}>
      <div className="flex items-start justify-between gap-3">
        {account && forecast ? (
          shownPoint ? (
            <div>
              <p className={`${monoLabelClass} text-ink-muted`}>
                {hoverPoint ? shortDate(hoverPoint.date) : "Lowest balance ahead"}
              </p>
              <p
                className={`text-heading-lg font-semibold tabular-nums ${shownPoint.balanceCents < 0 ? "text-negative" : "text-ink-primary"}`}
              >
                {formatMoney(shownPoint.balanceCents)}
              </p>
              <p className="text-meta text-ink-muted">
                {hoverPoint ? "Estimated balance" : `On ${fullDate(shownPoint.date)}`}
                {dayEvents.length > 0 && ` · ${dayEventsText(dayEvents)}`}
              </p>
            </div>
          ) : (
            <p className="text-ui text-ink-muted">
              No balance for this account yet. Sync it to start a forecast.
            </p>
          )
        ) : (
          <span />
        )}
        {accounts.length > 1 && account ? (
          <Select
            value={account.id}
            label="Forecast account"
            options={accounts.map((option) => ({ value: option.id, label: optionLabel(option) }))}
            onChange={(id) => {
              setPickedId(id);
              setHovered(null);
            }}
            className="h-7.5 max-w-72"
          />
        ) : (
          account && <span className="text-ui text-ink-secondary">{optionLabel(account)}</span>
        )}
      </div>

      <ForecastTimeline
        ticks={account ? forecastTicks(account.events, streams, today) : []}
        selectedId={selectedStreamId}
        onPick={(tick) => {
          const event = account?.events.find((candidate) => candidate.id === tick.key);
          if (!event) return;
          if (event.streamId !== null) onSelectStream(event.streamId);
          else if (editable) open(event);
        }}
      />
      {account && account.points.length > 0 && (
        <ForecastChart points={account.points} hovered={hovered} onHover={setHovered} />
      )}
      <div className="flex justify-between text-caption text-ink-muted">
        <span>Today</span>
        <span>{lastDay && shortDate(lastDay)}</span>
      </div>

      {account && forecast && (
        <EntryList account={account} editable={editable} onOpen={open} onShow={onSelectStream} />
      )}

      {/* Without an account (no forecast yet, or none to show) there is nothing to pick. */}
      {account && (
        <div className="flex items-center justify-between gap-3 text-meta text-ink-muted">
          {editable ? (
            <button
              type="button"
              className={`${linkClass} text-ink-secondary`}
              onClick={() =>
                setEditing({
                  entry: {
                    id: crypto.randomUUID(),
                    streamId: null,
                    label: "",
                    date: firstDay,
                    amountCents: 0,
                    manual: true,
                  },
                  saved: false,
                })
              }
            >
              Plan a payment or deposit
            </button>
          ) : (
            <span>Pick an account to plan a payment or deposit</span>
          )}
          {account.undatedSources > 0 && (
            <span>{account.undatedSources} without a next date not counted</span>
          )}
        </div>
      )}

      {editing && account && editable && (
        <ForecastEntryDialog
          accountId={account.id}
          entry={editing.entry}
          saved={editing.saved}
          firstDay={firstDay}
          lastDay={lastDay}
          onSaved={() => {
            setEditing(null);
            onReload();
          }}
          onCancel={() => setEditing(null)}
        />
      )}
    </section>
  );
}

function EntryList({
  account,
  editable,
  onOpen,
  onShow,
}: {
  account: ForecastAccount;
  editable: boolean;
  onOpen: (event: ForecastEvent) => void;
  onShow: (streamId: string) => void;
}) {
  if (account.events.length === 0) {
    return (
      <p className="text-ui text-ink-muted">Nothing predicted or planned in the next 30 days.</p>
    );
  }
  return (
    <ul className="flex flex-col">
      {account.events.map((event) => {
        const kind = entryKind(event);
        const label = editable
          ? `${kind === "Predicted" ? "Adjust" : "Edit"} ${event.label}`
          : `Show ${event.label}`;
        return (
          <li key={event.id}>
            <button
              type="button"
              aria-label={label}
              disabled={!editable && event.streamId === null}
              onClick={() => {
                if (editable) onOpen(event);
                else if (event.streamId !== null) onShow(event.streamId);
              }}
              className="flex w-full items-center gap-3 rounded-md px-2 py-1.5 text-left text-ui hover:bg-surface-sunken disabled:opacity-50 disabled:hover:bg-transparent"
            >
              <span className="w-14 shrink-0 text-ink-muted">{shortDate(event.date)}</span>
              <span className="min-w-0 flex-1 truncate text-ink-primary">{event.label}</span>
              {kind !== "Predicted" && (
                <span className="shrink-0 rounded-full bg-accent-soft px-2 py-0.5 text-caption text-ink-secondary">
                  {kind}
                </span>
              )}
              <span
                className={`shrink-0 tabular-nums ${event.amountCents > 0 ? "text-positive" : "text-ink-primary"}`}
              >
                {formatMoney(event.amountCents)}
              </span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}
