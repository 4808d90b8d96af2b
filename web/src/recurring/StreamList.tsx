import { useState } from "react";
import { formatMoney } from "../domain/money";
import {
  frequencyLabel,
  isDeadStream,
  severityDotClasses,
  streamIndex,
  topSeverity,
} from "../planning/streams";
import type { RecurringStream } from "../planning/types";
import { compactInputClass, monoLabelClass } from "../ui/classes";
import { MarqueeLabel } from "./MarqueeLabel";

interface StreamListProps {
  streams: readonly RecurringStream[];
  selectedId: string | null;
  onSelect: (id: string) => void;
  query: string;
  onQuery: (query: string) => void;
  showGone: boolean;
  onShowGone: (show: boolean) => void;
}

/** The searchable list of streams, going out and coming in, most serious first. */
export function StreamList({
  streams,
  selectedId,
  onSelect,
  query,
  onQuery,
  showGone,
  onShowGone,
}: StreamListProps) {
  const index = streamIndex(streams, query, showGone);
  const deadCount = streams.filter(isDeadStream).length;
  const groups = [
    { label: "Going out", streams: index.outflow },
    { label: "Coming in", streams: index.inflow },
  ].filter((group) => group.streams.length > 0);
  return (
    <div className="flex min-w-0 flex-col gap-2">
      <input
        type="search"
        value={query}
        placeholder="Search streams"
        aria-label="Search recurring streams"
        onChange={(event) => onQuery(event.target.value)}
        className={`${compactInputClass} w-full`}
      />
      <nav aria-label="Recurring streams" className="flex flex-col gap-3">
        {groups.length === 0 ? (
          <p className="px-1 py-3 text-ui text-ink-muted">
            {query.trim() !== "" ? `No stream matches “${query}”.` : "No recurring streams yet."}
          </p>
        ) : (
          groups.map((group) => (
            <div key={group.label} className="flex flex-col gap-0.5">
              <h3 className={`${monoLabelClass} px-1 pb-1 text-ink-muted`}>
                {group.label} · {group.streams.length}
              </h3>
              {group.streams.map((stream) => (
                <StreamRow
                  key={stream.id}
                  stream={stream}
                  selected={stream.id === selectedId}
                  onSelect={() => onSelect(stream.id)}
                />
              ))}
            </div>
          ))
        )}
      </nav>
      {(deadCount > 0 || showGone) && (
        <label className="flex items-center gap-2 px-1 text-meta text-ink-secondary">
          <input
            type="checkbox"
            checked={showGone}
            onChange={(event) => onShowGone(event.target.checked)}
          />
          Show {deadCount} cancelled or gone
        </label>
      )}
    </div>
  );
}

function StreamRow({
  stream,
  selected,
  onSelect,
}: {
  stream: RecurringStream;
  selected: boolean;
  onSelect: () => void;
}) {
  // Hover and focus each keep the label sliding: leaving one while the other holds does not stop it.
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const severity = topSeverity(stream);
  const dot = selected ? "bg-current" : severity ? severityDotClasses[severity] : "";
  return (
    <button
      type="button"
      aria-current={selected ? "true" : undefined}
      onClick={onSelect}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      onFocus={() => setFocused(true)}
      onBlur={() => setFocused(false)}
      className={`flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-ui transition-colors ${
        selected
          ? "bg-accent-soft text-ink-primary"
          : "text-ink-secondary hover:bg-surface-sunken hover:text-ink-primary"
      }`}
    >
      <span aria-hidden className={`size-1.5 shrink-0 rounded-full ${dot}`} />
      <span className="min-w-0 flex-1">
        <MarqueeLabel text={stream.label} sliding={hovered || focused} />
        <span className="block text-caption text-ink-muted">
          {frequencyLabel(stream.frequency)}
        </span>
      </span>
      <span className="shrink-0 tabular-nums">{formatMoney(stream.averageCents)}</span>
    </button>
  );
}
