import { useState } from "react";
import { accountLabel } from "../domain/accountLabel";
import { formatMoney } from "../domain/money";
import {
  activeFlags,
  flagLabel,
  frequencyLabel,
  fullDate,
  lifecycleLabels,
  sameMerchantStreams,
  severityDotClasses,
} from "../planning/streams";
import type { RecurringStream } from "../planning/types";
import { cardClass, ghostButtonClass, monoLabelClass, secondaryButtonClass } from "../ui/classes";
import { useHeldPlace } from "../ui/useHeldPlace";
import { busyFor, useRun } from "../ui/useRun";
import { dismissFlag, restoreFlag } from "./api";
import { CancellationDialog } from "./CancellationDialog";
import { timelineEnd, timelineMarks } from "./streamTimeline";

interface StreamDetailProps {
  stream: RecurringStream;
  streams: readonly RecurringStream[];
  onSelect: (id: string) => void;
  /** Reloads the page's data after a change. */
  onChanged: () => void;
}

/** One stream: its header, timeline, flags and charges. */
export function StreamDetail({ stream, streams, onSelect, onChanged }: StreamDetailProps) {
  const { run } = useRun();
  const [busyFlag, setBusyFlag] = useState<string | null>(null);
  const [editing, setEditing] = useState(false);
  const siblings = sameMerchantStreams(streams, stream);
  const active = activeFlags(stream);
  const dismissed = stream.flags.filter((flag) => flag.dismissed);
  // Active flags first, then dismissed ones. A flag that is dismissed or restored leaves its
  // place (its key changes); the place stays empty while the pointer rests there, so a second
  // press reaches neither the flag that would move up nor the flag's own new line.
  const flagRows = useHeldPlace(
    [...active, ...dismissed],
    (flag) => `${flag.dismissed ? "d" : "a"}-${flag.key}`,
  );

  const changeFlag = async (key: string, restore: boolean) => {
    const result = await run(
      () => (restore ? restoreFlag(stream.id, key) : dismissFlag(stream.id, key)),
      restore ? "Restored" : "Dismissed",
      { busy: busyFor(setBusyFlag, key) },
    );
    if (result.ok) onChanged();
  };

  return (
    <section aria-label={stream.label} className={`${cardClass} flex min-w-0 flex-col gap-4 p-4`}>
      <header className="flex flex-col gap-1.5">
        <div className="flex items-start justify-between gap-3">
          <h2 className="flex min-w-0 items-center gap-2 text-title font-semibold text-ink-primary">
            <span className="truncate">{stream.label}</span>
            {stream.lifecycle !== "ACTIVE" && (
              <span className="shrink-0 rounded-full bg-surface-sunken px-2 py-0.5 text-caption font-medium text-ink-secondary">
                {lifecycleLabels[stream.lifecycle]}
              </span>
            )}
          </h2>
          <button type="button" className={secondaryButtonClass} onClick={() => setEditing(true)}>
            Cancellation
          </button>
        </div>
        <p className="text-ui text-ink-secondary">
          {frequencyLabel(stream.frequency)} · {formatMoney(stream.averageCents)}
          {stream.predictedNextDate && ` · Next ${fullDate(stream.predictedNextDate)}`}
        </p>
        {siblings.length > 0 && (
          <div className="flex flex-wrap gap-1.5">
            {siblings.map((sibling) => (
              <button
                key={sibling.id}
                type="button"
                onClick={() => onSelect(sibling.id)}
                className="rounded-full border border-border-subtle px-2 py-0.5 text-label text-ink-secondary hover:text-ink-primary"
              >
                Also {frequencyLabel(sibling.frequency)} · {formatMoney(sibling.averageCents)}
              </button>
            ))}
          </div>
        )}
        {stream.cancelNote && <p className="text-meta text-ink-muted">{stream.cancelNote}</p>}
      </header>

      {stream.charges.length > 0 && <Timeline stream={stream} />}

      {stream.flags.length > 0 && (
        <div className="flex flex-col gap-1.5">
          <h3 className={`${monoLabelClass} text-ink-muted`}>Flags</h3>
          {flagRows.rows.map((row) => {
            const flag = row.item;
            // A dismissed flag is faded and has no dot; its button undoes the dismissal.
            return (
              <div
                key={row.key}
                {...flagRows.placeProps(row)}
                className={`flex items-center gap-2 text-ui ${flag.dismissed ? "opacity-60" : ""}`}
              >
                {!flag.dismissed && (
                  <span
                    aria-hidden
                    className={`size-2 rounded-full ${severityDotClasses[flag.severity]}`}
                  />
                )}
                <span
                  className={`flex-1 ${flag.dismissed ? "text-ink-secondary" : "text-ink-primary"}`}
                >
                  {flagLabel(flag.key)}
                </span>
                <button
                  type="button"
                  data-writes=""
                  className={ghostButtonClass}
                  disabled={busyFlag === flag.key}
                  onClick={(event) => {
                    flagRows.hold(row.key, event);
                    void changeFlag(flag.key, flag.dismissed);
                  }}
                >
                  {flag.dismissed ? "Undo" : "Dismiss"}
                </button>
              </div>
            );
          })}
        </div>
      )}

      <div className="flex flex-col gap-1">
        <h3 className={`${monoLabelClass} text-ink-muted`}>Charges</h3>
        <ul className="flex flex-col">
          {[...stream.charges]
            .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0))
            .map((charge) => (
              <li
                key={charge.id}
                className="flex items-center gap-3 border-b border-border-hairline py-1.5 text-ui last:border-b-0"
              >
                <span className="w-24 shrink-0 text-ink-muted">{fullDate(charge.date)}</span>
                <span className="min-w-0 flex-1 truncate text-ink-primary">{charge.name}</span>
                <span className="hidden shrink-0 text-ink-muted lg:inline">
                  {charge.institutionName}
                </span>
                <span className="shrink-0 text-ink-muted">
                  {accountLabel({ name: charge.accountName, mask: charge.accountMask })}
                </span>
                {charge.pending && (
                  <span className="shrink-0 text-caption text-ink-muted">Pending</span>
                )}
                <span
                  className={`w-20 shrink-0 text-right tabular-nums ${charge.amountCents > 0 ? "text-positive" : "text-ink-primary"}`}
                >
                  {formatMoney(charge.amountCents)}
                </span>
              </li>
            ))}
        </ul>
      </div>

      {editing && (
        <CancellationDialog
          stream={stream}
          onSaved={() => {
            setEditing(false);
            onChanged();
          }}
          onCancel={() => setEditing(false)}
        />
      )}
    </section>
  );
}

function Timeline({ stream }: { stream: RecurringStream }) {
  const marks = timelineMarks(stream);
  const next = stream.predictedNextDate;
  return (
    <div className="flex flex-col gap-1.5">
      <h3 className={`${monoLabelClass} text-ink-muted`}>Timeline</h3>
      <div className="relative mx-2 h-10">
        <div className="absolute inset-x-0 top-2 h-px bg-border-subtle" />
        {marks.map(({ charge, position, showAmount }) => (
          <div
            key={charge.id}
            data-testid="timeline-charge"
            className="absolute top-0 flex -translate-x-1/2 flex-col items-center"
            style={{ left: `${position * 100}%` }}
          >
            <span aria-hidden className="mt-1 size-2 rounded-full bg-ink-secondary" />
            {showAmount && (
              <span className="mt-1 text-tag text-ink-muted tabular-nums">
                {formatMoney(Math.abs(charge.amountCents))}
              </span>
            )}
          </div>
        ))}
        {next && (
          <span
            aria-hidden
            className="absolute top-0.5 right-0 size-3 translate-x-1/2 rounded-full border-2 border-ink-secondary bg-surface-card"
          />
        )}
      </div>
      <div className="flex justify-between text-caption text-ink-muted">
        <span>{fullDate(stream.firstDate)}</span>
        <span>{next ? `Next ${fullDate(next)}` : `Last ${fullDate(timelineEnd(stream))}`}</span>
      </div>
    </div>
  );
}
