import { X } from "lucide-react";
import { useEffect, useState } from "react";
import { categoryLabel } from "../domain/categories";
import { writes } from "../household/markers";
import { useCanWrite } from "../household/useCanWrite";
import { compactInputClass, primaryButtonClass } from "../ui/classes";
import { Select } from "../ui/Select";
import { useToast } from "../ui/toast";
import { useRun } from "../ui/useRun";
import { bulkCategorize } from "./api";
import { updatedText } from "./bulk";

interface BulkBarProps {
  selectedIds: ReadonlySet<string>;
  categories: readonly string[];
  onClear: () => void;
  onApplied: (text: string, answer: { skipped: number }) => void;
}

/** Gives every selected transaction one category. */
export function BulkBar({ selectedIds, categories, onClear, onApplied }: BulkBarProps) {
  const { run } = useRun();
  const toast = useToast();
  const [typed, setTyped] = useState("");
  const [busy, setBusy] = useState(false);
  const canWrite = useCanWrite();

  useEffect(() => {
    // Lifts the toasts above the bar while it shows.
    document.body.classList.add("has-bulk-bar");
    return () => document.body.classList.remove("has-bulk-bar");
  }, []);

  // Blanks alone say nothing; any other text goes as typed.
  const apply = async (text: string) => {
    if (text.trim() === "" || busy) return;
    const ids = [...selectedIds];
    const result = await run(() => bulkCategorize(ids, text), undefined, { busy: setBusy });
    if (!result.ok) return;
    const updated = updatedText(ids.length, result.value.skipped);
    if (updated) toast.success(updated);
    setTyped("");
    onApplied(text, result.value);
  };

  return (
    <section
      aria-label="Bulk actions"
      className="rise fixed bottom-6 left-1/2 z-30 flex -translate-x-1/2 items-center gap-2 rounded-xl border border-border-subtle bg-surface-card px-3 py-2 shadow-popover"
    >
      <span className="text-ui font-medium whitespace-nowrap text-ink-primary">
        {selectedIds.size} selected
      </span>
      {categories.length > 0 && (
        <div {...writes}>
          <Select
            label="Set category"
            value=""
            options={[
              { value: "", label: "Set category…" },
              ...categories.map((name) => ({ value: name, label: categoryLabel(name) })),
            ]}
            onChange={(name) => void apply(name)}
          />
        </div>
      )}
      <input
        type="text"
        value={typed}
        placeholder="New category"
        aria-label="New category"
        onChange={(event) => setTyped(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            void apply(typed);
          }
        }}
        className={`${compactInputClass} w-36`}
      />
      <button
        type="button"
        className={primaryButtonClass}
        disabled={!canWrite || busy || typed.trim() === ""}
        onClick={() => void apply(typed)}
      >
        Set
      </button>
      <button
        type="button"
        aria-label="Clear selection"
        onClick={onClear}
        className="grid size-7 place-items-center rounded-md text-ink-muted hover:bg-surface-sunken hover:text-ink-primary"
      >
        <X aria-hidden size={14} />
      </button>
    </section>
  );
}
