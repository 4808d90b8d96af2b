// The drawer's "Split" section: the parts of a split, its editor, and removing it.
import { useState } from "react";
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { useCanWrite } from "../household/useCanWrite";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { ghostButtonClass, secondaryButtonClass } from "../ui/classes";
import { useRun } from "../ui/useRun";
import { removeSplit, saveSplit } from "./api";
import { DetailSection } from "./DetailSection";
import { SplitEditor } from "./SplitEditor";
import { newSplitDrafts, splitDraftsOf } from "./splits";
import type { SplitPart, TransactionDetail } from "./types";

interface SplitSectionProps {
  detail: TransactionDetail;
  categories: readonly string[];
  /** Whether the editor is open (the drawer's footer steps aside meanwhile). */
  splitting: boolean;
  onSplittingChange: (splitting: boolean) => void;
  /** A split was saved: the answer holds the transaction, or null when it holds none. */
  onSaved: (answer: TransactionDetail | null) => void;
  onRemoved: () => void;
}

/** Offered neither for a paired nor a pending transaction, and to a viewer only as a list. */
export function SplitSection({
  detail,
  categories,
  splitting,
  onSplittingChange,
  onSaved,
  onRemoved,
}: SplitSectionProps) {
  const canWrite = useCanWrite();
  const { run } = useRun();
  const [saving, setSaving] = useState(false);
  const [removing, setRemoving] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const split = detail.splits.length > 0;
  if (detail.pairedWith || detail.pending || !(canWrite || split)) return null;

  const save = async (parts: SplitPart[]) => {
    const result = await run(() => saveSplit(detail.id, parts), "Split saved", {
      busy: setSaving,
    });
    if (result.ok) onSaved(result.value);
  };

  const remove = async () => {
    const result = await run(() => removeSplit(detail.id), "Split removed", { busy: setRemoving });
    if (result.ok) {
      setConfirming(false);
      onRemoved();
    }
  };

  return (
    <DetailSection label="Split">
      {splitting ? (
        <SplitEditor
          amountCents={detail.amountCents}
          initial={
            split
              ? splitDraftsOf(detail.splits)
              : newSplitDrafts(detail.amountCents, detail.category)
          }
          categories={categories}
          saving={saving}
          onSave={(parts) => void save(parts)}
          onCancel={() => onSplittingChange(false)}
        />
      ) : split ? (
        <>
          <ul className="flex flex-col gap-1">
            {detail.splits.map((part, index) => (
              // biome-ignore lint/suspicious/noArrayIndexKey: parts have no identity but their place
              <li key={index} className="flex justify-between text-ui">
                <span className="text-ink-secondary">{categoryLabel(part.category)}</span>
                <span className="tabular text-ink-primary">{formatMoney(part.amountCents)}</span>
              </li>
            ))}
          </ul>
          {canWrite && (
            <div className="flex gap-2">
              <button
                type="button"
                className={secondaryButtonClass}
                onClick={() => onSplittingChange(true)}
              >
                Edit
              </button>
              <button
                type="button"
                className={ghostButtonClass}
                onClick={() => setConfirming(true)}
              >
                Remove split
              </button>
            </div>
          )}
        </>
      ) : (
        canWrite && (
          <button
            type="button"
            className={`${secondaryButtonClass} self-start`}
            onClick={() => onSplittingChange(true)}
          >
            Split transaction
          </button>
        )
      )}
      {confirming && (
        <ConfirmDialog
          title="Remove this split?"
          body="The transaction goes back to a single category."
          confirmLabel="Remove split"
          busy={removing}
          onConfirm={() => void remove()}
          onCancel={() => setConfirming(false)}
        />
      )}
    </DetailSection>
  );
}
