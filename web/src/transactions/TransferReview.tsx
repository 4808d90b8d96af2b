import { useState } from "react";
import { shortDayLabel } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { useCanWrite } from "../household/useCanWrite";
import { primaryButtonClass } from "../ui/classes";
import { useHeldPlace } from "../ui/useHeldPlace";
import { useLoad } from "../ui/useLoad";
import { busyFor, useRun } from "../ui/useRun";
import { fetchReviewList, pairTransfer } from "./api";
import { SidePanel } from "./SidePanel";
import type { PairSide } from "./types";

interface TransferReviewProps {
  onClose: () => void;
  onPaired: () => void;
}

function Side({ side }: { side: PairSide }) {
  return (
    <div className="min-w-0 flex-1">
      <p className="truncate text-ui font-medium text-ink-primary">{side.name}</p>
      <p className="text-label text-ink-muted">
        {side.accountName} · {shortDayLabel(side.date)}
      </p>
    </div>
  );
}

/** Outflows with more than one matching inflow: the household picks the pair. */
export function TransferReview({ onClose, onPaired }: TransferReviewProps) {
  const { run } = useRun();
  const canWrite = useCanWrite();
  const [reload, setReload] = useState(0);
  const review = useLoad(fetchReviewList, [reload]);
  const [pairing, setPairing] = useState<string | null>(null);
  // The outflow just paired: its card stays until the list's new answer, its buttons pressed no more.
  const [decided, setDecided] = useState<string | null>(null);
  const candidates = review.data ?? [];
  // A decided card keeps its place while the pointer rests there, so a second press does not
  // pair the card that would move up into it.
  const cards = useHeldPlace(candidates, (candidate) => candidate.outflow.id);

  const pair = async (outflowId: string, inflowId: string) => {
    const result = await run(() => pairTransfer(outflowId, inflowId), "Marked as transfer", {
      busy: busyFor(setPairing, inflowId),
    });
    if (result.ok) {
      setDecided(outflowId);
      onPaired();
      setReload((n) => n + 1);
    }
  };

  return (
    <SidePanel
      label="Review transfers"
      overlayLabel="Close transfer review"
      widthClass="sm:w-[448px]"
      onClosed={onClose}
    >
      {() => (
        <div className="flex flex-col gap-4 p-5">
          <header className="pr-8">
            <h2 className="text-title font-semibold text-ink-primary">Review transfers</h2>
            <p className="mt-1 text-ui text-ink-muted">
              Each outflow has more than one matching inflow. Pick the correct pair, or leave them
              unpaired.
            </p>
          </header>
          {review.error && <p className="text-ui text-negative">{review.error}</p>}
          {candidates.length === 0 && !review.error && (
            <p className="text-ui text-ink-muted">
              {review.loading
                ? "Loading…"
                : "Nothing left to review. Ambiguous transfers appear here when they need a decision."}
            </p>
          )}
          {!review.error &&
            cards.rows.map((card) => {
              const candidate = card.item;
              return (
                <div
                  key={card.key}
                  {...cards.placeProps(card)}
                  data-testid={card.gone ? undefined : "transfer-card"}
                  className="rounded-lg border border-border-subtle p-3"
                >
                  <div className="flex items-center gap-3">
                    <Side side={candidate.outflow} />
                    <span className="tabular text-body text-ink-primary">
                      {formatMoney(candidate.outflow.amountCents)}
                    </span>
                  </div>
                  <hr className="my-2.5 border-border-hairline" />
                  <ul className="flex flex-col gap-2">
                    {candidate.inflows.map((inflow) => (
                      <li key={inflow.id} className="flex items-center gap-3">
                        <Side side={inflow} />
                        <span className="tabular text-body text-positive">
                          {formatMoney(inflow.amountCents)}
                        </span>
                        <button
                          type="button"
                          className={primaryButtonClass}
                          disabled={
                            !canWrite || pairing === inflow.id || decided === candidate.outflow.id
                          }
                          onClick={(event) => {
                            cards.hold(card.key, event);
                            void pair(candidate.outflow.id, inflow.id);
                          }}
                        >
                          Pair
                        </button>
                      </li>
                    ))}
                  </ul>
                </div>
              );
            })}
        </div>
      )}
    </SidePanel>
  );
}
