import { Plus, X } from "lucide-react";
import { useRef, useState } from "react";
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { validateSplit } from "../domain/spending";
import { compactInputClass, ghostButtonClass } from "../ui/classes";
import { DialogFooter } from "../ui/DialogFooter";
import { Select } from "../ui/Select";
import { useHeldPlace } from "../ui/useHeldPlace";
import { useStandingControl } from "../ui/useStandingControl";
import { splitPartsOf, splitRemainder } from "./splits";
import type { SplitDraft, SplitPart } from "./types";

interface SplitEditorProps {
  amountCents: number;
  initial: readonly SplitDraft[];
  categories: readonly string[];
  saving: boolean;
  onSave: (parts: SplitPart[]) => void;
  onCancel: () => void;
}

/** A part while it is edited, with a key of its own so that its row outlives its number. */
type KeyedDraft = SplitDraft & { key: string };

/** The remainder in words: all allocated, some left, or over. */
function remainderText(remainder: number, amountCents: number): string {
  if (remainder === 0) return `All ${formatMoney(Math.abs(amountCents))} allocated`;
  if (remainder > 0) return `${formatMoney(remainder)} left to allocate`;
  return `${formatMoney(-remainder)} over`;
}

/** Edits the parts of a split; every part takes the transaction's sign. */
export function SplitEditor({
  amountCents,
  initial,
  categories,
  saving,
  onSave,
  onCancel,
}: SplitEditorProps) {
  const nextKey = useRef(0);
  const keyed = (draft: SplitDraft): KeyedDraft => ({ ...draft, key: String(nextKey.current++) });
  const [drafts, setDrafts] = useState<KeyedDraft[]>(() => initial.map(keyed));
  const addPart = useStandingControl(drafts.length);
  // A removed part's row keeps its place while the pointer rests there, so a second press
  // does not remove the part that would move up into it.
  const partRows = useHeldPlace(drafts, (draft) => draft.key);
  const remainder = splitRemainder(drafts, amountCents);
  const parts = splitPartsOf(drafts, amountCents);
  const message = validateSplit(amountCents, parts);
  const change = (key: string, next: Partial<SplitDraft>) =>
    setDrafts((list) => list.map((draft) => (draft.key === key ? { ...draft, ...next } : draft)));
  let number = 0;

  return (
    <div className="flex flex-col gap-2">
      {partRows.rows.map((row) => {
        const draft = row.item;
        const key = row.key;
        // The standing parts are numbered from 1; an emptied place is hidden and counts for none.
        const n = row.gone ? 0 : ++number;
        const names =
          draft.category && !categories.includes(draft.category)
            ? [draft.category, ...categories]
            : categories;
        return (
          <div key={key} {...partRows.placeProps(row)} className="flex items-center gap-1.5">
            <Select
              label={`Part ${n} category`}
              value={draft.category ?? ""}
              className="h-7.5 w-40"
              options={[
                { value: "", label: categoryLabel(null) },
                ...names.map((name) => ({ value: name, label: categoryLabel(name) })),
              ]}
              onChange={(value) => change(key, { category: value === "" ? null : value })}
            />
            <input
              type="text"
              inputMode="decimal"
              aria-label={`Part ${n} amount`}
              placeholder="0.00"
              value={draft.amount}
              onChange={(e) => change(key, { amount: e.target.value })}
              className={`${compactInputClass} tabular w-24 min-w-0 text-right`}
            />
            <button
              type="button"
              aria-label={`Remove part ${n}`}
              onClick={(event) => {
                partRows.hold(key, event);
                setDrafts((list) => list.filter((part) => part.key !== key));
              }}
              className="grid size-7 shrink-0 place-items-center rounded-md text-ink-muted hover:text-negative"
            >
              <X aria-hidden size={14} />
            </button>
          </div>
        );
      })}
      <button
        ref={addPart.ref}
        type="button"
        onClick={() => {
          addPart.hold();
          setDrafts((list) => [...list, keyed({ category: null, amount: "" })]);
        }}
        className={`${ghostButtonClass} inline-flex items-center gap-1 self-start`}
      >
        <Plus aria-hidden size={13} />
        Add part
      </button>
      <p
        aria-live="polite"
        className={`text-meta ${remainder === 0 ? "text-ink-muted" : "text-negative"}`}
      >
        {remainderText(remainder, amountCents)}
      </p>
      {message && <p className="text-meta text-ink-muted">{message}</p>}
      <DialogFooter
        onCancel={onCancel}
        onSave={() => onSave(parts)}
        saveLabel="Save split"
        saveDisabled={saving || message !== null}
      />
      <div ref={addPart.roomRef} aria-hidden />
    </div>
  );
}
