import { type ReactNode, useEffect, useRef } from "react";
import { secondOfPair } from "./pressPair";
import { useModalLayer } from "./useModalLayer";

interface DialogProps {
  /** The id of the element that names the dialog. */
  labelledBy: string;
  /** Marks the backdrop for tests and the tour. */
  backdropTestId?: string;
  onClose: () => void;
  children: ReactNode;
  /** Width and padding of the card. */
  className?: string;
}

/**
 * A modal card over a backdrop, focused when it opens unless a field inside took the focus.
 * The keyboard stays inside it and focus goes back to its opener when it closes. Escape
 * closes it only when it is the topmost layer (a calendar or list open inside it closes
 * alone); a backdrop click closes it.
 */
export function Dialog({
  labelledBy,
  backdropTestId,
  onClose,
  children,
  className = "max-w-md p-5",
}: DialogProps) {
  const card = useRef<HTMLDivElement>(null);
  useModalLayer(card, onClose);
  // A press that starts in the card and ends on the backdrop is no click on the backdrop.
  const pressedInCard = useRef(false);
  useEffect(() => {
    if (!card.current?.contains(document.activeElement)) card.current?.focus();
  }, []);
  return (
    // Escape is the keyboard path to closing; the backdrop click is the pointer path.
    // biome-ignore lint/a11y/noStaticElementInteractions: see above
    // biome-ignore lint/a11y/useKeyWithClickEvents: see above
    <div
      data-testid={backdropTestId}
      className="fixed inset-0 z-30 flex items-center justify-center bg-overlay p-4"
      onPointerDown={(event) => {
        pressedInCard.current = event.target !== event.currentTarget;
      }}
      // The backdrop appears under the pointer that opened the dialog: the second press of a
      // pair there must not close what the first just opened.
      onClick={(event) => {
        if (event.target === event.currentTarget && !pressedInCard.current && !secondOfPair(event))
          onClose();
      }}
    >
      <div
        ref={card}
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        tabIndex={-1}
        className={`pop flex max-h-[calc(100vh-2rem)] w-full flex-col overflow-y-auto rounded-xl border border-border-subtle bg-surface-card shadow-popover focus:outline-none ${className}`}
      >
        {children}
      </div>
    </div>
  );
}
