import { useEffect, useId, useRef, useState } from "react";
import { writes } from "../household/markers";
import { ghostButtonClass } from "../ui/classes";
import { Dialog } from "../ui/Dialog";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { fetchItems } from "./api";
import { DebtCandidateDetails } from "./DebtCandidateDetails";
import { debtCandidates } from "./debtCandidates";
import type { Account, SecuringAsset } from "./types";

interface DebtLinkPickerProps {
  assetId: string;
  securedByAsset: ReadonlyMap<string, SecuringAsset>;
  manualDebts: readonly Account[];
  onPick: (debtId: string) => Promise<void>;
  onCancel: () => void;
}

/** "Link a debt": every bank and manual debt that may secure this asset. */
export function DebtLinkPicker({
  assetId,
  securedByAsset,
  manualDebts,
  onPick,
  onCancel,
}: DebtLinkPickerProps) {
  const titleId = useId();
  const cancel = useRef<HTMLButtonElement>(null);
  const { run } = useRun();
  const [busyId, setBusyId] = useState<string | null>(null);
  const items = useLoad(fetchItems, []);

  useEffect(() => {
    cancel.current?.focus();
  }, []);

  const candidates = items.data
    ? debtCandidates(items.data, manualDebts, assetId, securedByAsset)
    : [];

  return (
    <Dialog labelledBy={titleId} onClose={onCancel}>
      <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
        Link a debt
      </h2>
      <div className="mt-3 flex flex-col gap-1">
        {items.error && <p className="text-ui text-negative">{items.error}</p>}
        {items.data && candidates.length === 0 && (
          <p className="text-ui text-ink-muted">No debts to link.</p>
        )}
        {candidates.map((candidate) => {
          const { account } = candidate;
          return (
            <button
              key={account.id}
              type="button"
              {...writes}
              disabled={busyId !== null}
              onClick={() =>
                void run(() => onPick(account.id), "Debt tracked", {
                  busy: (busy) => setBusyId(busy ? account.id : null),
                })
              }
              className="flex items-center gap-3 rounded-md px-2.5 py-2 text-left transition-colors enabled:hover:bg-surface-sunken disabled:opacity-60"
            >
              <DebtCandidateDetails candidate={candidate} strongName />
            </button>
          );
        })}
      </div>
      <div className="mt-4 flex justify-end">
        <button ref={cancel} type="button" className={ghostButtonClass} onClick={onCancel}>
          Cancel
        </button>
      </div>
    </Dialog>
  );
}
