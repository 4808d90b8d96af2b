// Used by the transaction list's category and rule popovers and by the budgets page.
import { useState } from "react";
import { categoryLabel } from "../domain/categories";
import {
  compactInputClass,
  ghostButtonClass,
  monoLabelClass,
  primaryButtonClass,
} from "../ui/classes";
import { secondOfPair } from "../ui/pressPair";
import { usePopoverPlacement } from "../ui/usePopoverPlacement";

interface CategoryPickerProps {
  current: string | null;
  categories: readonly string[];
  heading?: string;
  confirmLabel: string;
  saving: boolean;
  error?: string | null;
  onChoose: (name: string) => void;
  onClose: () => void;
}

/**
 * A popover to choose a category or type a new one. It never closes itself: its owner
 * decides when (after a save, on Escape, on a press outside).
 */
export function CategoryPicker({
  current,
  categories,
  heading,
  confirmLabel,
  saving,
  error,
  onChoose,
  onClose,
}: CategoryPickerProps) {
  const [typed, setTyped] = useState("");
  const placement = usePopoverPlacement<HTMLDivElement>();
  const choose = (name: string) => {
    const trimmed = name.trim();
    if (!trimmed || saving) return;
    onChoose(trimmed);
  };
  return (
    // The picker opens where the menu item that opened it was: the second press of a
    // pair there must not choose whichever category now lies under the pointer.
    // A repeated press on the picker's own button did its work with the first.
    <div
      ref={placement.ref}
      onClickCapture={(event) => {
        if (secondOfPair(event)) event.stopPropagation();
      }}
      style={{ maxHeight: placement.maxHeight }}
      className={`pop scroll-slim absolute right-0 z-30 flex w-52 flex-col gap-1 overflow-y-auto rounded-lg border border-border-subtle bg-surface-card p-2 shadow-popover ${
        placement.above ? "bottom-full mb-1" : "top-full mt-1"
      }`}
    >
      {heading && <p className={`${monoLabelClass} px-1 pb-1 text-ink-muted`}>{heading}</p>}
      {categories.map((name) => (
        <button
          key={name}
          type="button"
          disabled={saving}
          onClick={() => choose(name)}
          className={`rounded-md px-2 py-1 text-left text-ui disabled:opacity-50 ${
            name === current
              ? "bg-positive/10 text-positive"
              : "text-ink-secondary hover:bg-surface-sunken hover:text-ink-primary"
          }`}
        >
          {categoryLabel(name)}
        </button>
      ))}
      <div className="mt-1 flex gap-1.5">
        <input
          type="text"
          value={typed}
          placeholder="New category"
          aria-label="New category"
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              choose(typed);
            }
          }}
          className={`${compactInputClass} min-w-0 flex-1`}
        />
        <button
          type="button"
          disabled={saving}
          onClick={() => choose(typed)}
          className={primaryButtonClass}
        >
          {confirmLabel}
        </button>
      </div>
      {error && <p className="px-1 text-meta text-negative">{error}</p>}
      <button type="button" onClick={onClose} className={`${ghostButtonClass} self-start`}>
        Cancel
      </button>
    </div>
  );
}
