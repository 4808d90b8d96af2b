import { useEffect, useId, useRef, useState } from "react";
import { useCanWrite } from "../household/useCanWrite";
import { limitText, parseLimit } from "../planning/budgetFigures";
import { pairEnded, pressCount } from "../ui/pressEnd";
import { secondOfPair } from "../ui/pressPair";

interface LimitEditorProps {
  initialCents: number | null;
  saving: boolean;
  onSave: (cents: number) => void;
  onCancel: () => void;
}

/** The limit field: Enter or leaving it saves, Escape cancels. */
export function LimitEditor({ initialCents, saving, onSave, onCancel }: LimitEditorProps) {
  const id = useId();
  const field = useRef<HTMLInputElement>(null);
  const [typed, setTyped] = useState(() => limitText(initialCents));
  const [error, setError] = useState<string | null>(null);
  // Escape ends the edit; the blur that follows must not save it.
  const cancelled = useRef(false);

  // A member who may only view meets the field inert; focused before the guard marks it, it
  // would lose the focus at once and that blur would save.
  // Opened while another card's limit is still saving, the field starts disabled and takes the
  // focus once that save is over.
  const canWrite = useCanWrite();
  const focused = useRef(false);
  // Presses begun when the field took the focus: only the very next one can be the second of
  // the pair whose first press opened it.
  const pressesAtFocus = useRef(Number.NEGATIVE_INFINITY);
  // The focus would scroll a field out of view into the middle of the column, under the second
  // press of the pair that opened it: it comes into view once that press can no longer come.
  useEffect(() => {
    if (!canWrite || saving || focused.current) return;
    focused.current = true;
    field.current?.focus({ preventScroll: true });
    pressesAtFocus.current = pressCount();
    void pairEnded().then(() => {
      const node = field.current;
      if (node !== null && document.activeElement === node) {
        node.scrollIntoView?.({ block: "nearest" });
      }
    });
  }, [canWrite, saving]);

  // The field opens under the pointer that pressed to open it, or near it: the second press of
  // that pair, wherever it lands, would take the focus from the field, and leaving it saves the
  // limit unchanged (or shows the message of an empty one) and closes the card.
  useEffect(() => {
    const keep = (event: MouseEvent) => {
      if (
        document.activeElement === field.current &&
        event.target !== field.current &&
        pressCount() === pressesAtFocus.current + 1 &&
        secondOfPair(event)
      ) {
        event.preventDefault();
      }
    };
    document.addEventListener("mousedown", keep, true);
    return () => document.removeEventListener("mousedown", keep, true);
  }, []);

  const commit = () => {
    if (saving || cancelled.current) return;
    const parsed = parseLimit(typed);
    if ("error" in parsed) setError(parsed.error);
    else onSave(parsed.cents);
  };

  return (
    <div className="flex flex-col gap-1">
      <div data-writes="" className="flex items-center gap-1">
        <span className="text-title-sm text-ink-muted">$</span>
        <input
          ref={field}
          id={id}
          type="text"
          inputMode="decimal"
          aria-label="Limit"
          autoComplete="off"
          value={typed}
          disabled={saving}
          onChange={(event) => {
            setTyped(event.target.value);
            setError(null);
          }}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              commit();
            } else if (event.key === "Escape") {
              event.preventDefault();
              cancelled.current = true;
              onCancel();
            }
          }}
          onBlur={commit}
          className="h-8 w-full min-w-0 rounded-md border border-border-subtle bg-surface-card px-2 text-title-sm text-ink-primary tabular-nums focus:border-accent focus:outline-none"
        />
      </div>
      {/* The message's line is kept free, so that its coming when the field is left (for a
          press on a control below) moves nothing. */}
      <div className="min-h-lh text-meta">
        {error && (
          <p role="alert" className="text-negative">
            {error}
          </p>
        )}
      </div>
    </div>
  );
}
