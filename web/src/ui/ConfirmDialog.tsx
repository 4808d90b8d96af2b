import { type ReactNode, useEffect, useId, useRef, useState } from "react";
import { compactInputClass, dangerButtonClass, ghostButtonClass } from "./classes";
import { secondOfPair } from "./pressPair";
import { useModalLayer } from "./useModalLayer";

interface ConfirmDialogProps {
  title: string;
  body: ReactNode;
  confirmLabel: string;
  /** When given, the user must type this text before confirming. */
  confirmText?: string;
  busy?: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}

/** The one confirmation for destructive actions; the caller closes it. */
export function ConfirmDialog({
  title,
  body,
  confirmLabel,
  confirmText,
  busy = false,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  const titleId = useId();
  const inputId = useId();
  const cancelRef = useRef<HTMLButtonElement>(null);
  const card = useRef<HTMLDivElement>(null);
  const [typed, setTyped] = useState("");
  // A press that starts in the card (say, selecting the typed text) and ends on the
  // backdrop still clicks the backdrop; it must not throw the dialog away.
  const pressedInCard = useRef(false);

  // Escape cancels this dialog alone, never a panel or drawer it was opened over; closing
  // gives the focus back to what opened it.
  useModalLayer(card, onCancel);

  useEffect(() => {
    cancelRef.current?.focus();
  }, []);

  const confirmed = confirmText === undefined || typed.trim() === confirmText;

  return (
    // Escape is the keyboard path to cancelling; the backdrop click is the pointer path.
    // biome-ignore lint/a11y/noStaticElementInteractions: see above
    // biome-ignore lint/a11y/useKeyWithClickEvents: see above
    <div
      data-testid="confirm-backdrop"
      className="fixed inset-0 z-40 flex items-center justify-center bg-overlay p-4"
      onPointerDown={(event) => {
        pressedInCard.current = event.target !== event.currentTarget;
      }}
      // The backdrop appears under the pointer that opened the question: the second press of a
      // pair there must not cancel what the first just asked.
      onClick={(event) => {
        if (!pressedInCard.current && !secondOfPair(event)) onCancel();
      }}
    >
      {/* biome-ignore lint/a11y/useKeyWithClickEvents: only keeps clicks off the backdrop */}
      <div
        ref={card}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        className="w-full max-w-sm rounded-xl border border-border-subtle bg-surface-card p-5 shadow-popover"
        onClick={(event) => event.stopPropagation()}
      >
        <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
          {title}
        </h2>
        <div className="mt-1.5 text-body text-ink-muted">{body}</div>
        {confirmText !== undefined && (
          <div className="mt-4 flex flex-col gap-1.5">
            <label htmlFor={inputId} className="text-ui text-ink-secondary">
              Type <span className="font-mono text-ink-primary">{confirmText}</span> to confirm
            </label>
            <input
              id={inputId}
              type="text"
              autoComplete="off"
              spellCheck={false}
              value={typed}
              onChange={(event) => setTyped(event.target.value)}
              className={`${compactInputClass} w-full`}
            />
          </div>
        )}
        <div className="mt-5 flex justify-end gap-2">
          <button ref={cancelRef} type="button" className={ghostButtonClass} onClick={onCancel}>
            Cancel
          </button>
          <button
            type="button"
            className={dangerButtonClass}
            disabled={busy || !confirmed}
            onClick={onConfirm}
          >
            {confirmLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
