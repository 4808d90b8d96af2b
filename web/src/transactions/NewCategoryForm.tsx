import { useEffect, useRef, useState } from "react";
import { useCanWrite } from "../household/useCanWrite";
import { ghostButtonClass, inputClass, primaryButtonClass } from "../ui/classes";
import { useRun } from "../ui/useRun";
import { createCategory } from "./api";

interface NewCategoryFormProps {
  onCreated: (name: string) => void;
  onCancel: () => void;
}

/** Names a new category of the household's own. */
export function NewCategoryForm({ onCreated, onCancel }: NewCategoryFormProps) {
  const { run } = useRun();
  const [name, setName] = useState("");
  const [busy, setBusy] = useState(false);
  const canWrite = useCanWrite();
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => input.current?.focus(), []);

  const create = async () => {
    const trimmed = name.trim();
    if (!trimmed || busy) return;
    const result = await run(() => createCategory(trimmed), "Category added", { busy: setBusy });
    if (result.ok) onCreated(result.value);
  };

  return (
    <div className="rise flex flex-col gap-2 rounded-lg border border-border-subtle bg-surface-card p-3">
      <div className="flex gap-2">
        <input
          ref={input}
          type="text"
          value={name}
          placeholder="Category name"
          aria-label="Category name"
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              void create();
            } else if (event.key === "Escape") {
              event.preventDefault();
              onCancel();
            }
          }}
          className={`${inputClass} min-w-0 flex-1`}
        />
        <button type="button" className={ghostButtonClass} onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          className={primaryButtonClass}
          disabled={!canWrite || !name.trim() || busy}
          onClick={() => void create()}
        >
          Create category
        </button>
      </div>
      <p className="text-meta text-ink-muted">
        Available in the category pickers straight away, even before any transaction uses it.
      </p>
    </div>
  );
}
