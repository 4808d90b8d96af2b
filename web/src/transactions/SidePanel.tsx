// The side panel of the transaction list (details, transfer review): an overlay, a panel at the
// right edge that slides in and out, and Escape, the overlay or "Close" to close it.
import { X } from "lucide-react";
import { type ReactNode, useEffect, useRef, useState } from "react";
import { secondOfPair } from "../ui/pressPair";
import { useModalLayer } from "../ui/useModalLayer";

interface SidePanelProps {
  label: string;
  overlayLabel: string;
  /** Tailwind width from 40rem on, e.g. "sm:w-96". */
  widthClass: string;
  /** Runs as closing starts (for example to send a changed field). */
  beforeClose?: () => void;
  /** Called once the panel has closed. */
  onClosed: () => void;
  /** The panel's content; `close` closes it as the Close button does. */
  children: (close: () => void) => ReactNode;
}

function reducedMotion(): boolean {
  return (
    typeof window.matchMedia === "function" &&
    window.matchMedia("(prefers-reduced-motion: reduce)").matches
  );
}

export function SidePanel({
  label,
  overlayLabel,
  widthClass,
  beforeClose,
  onClosed,
  children,
}: SidePanelProps) {
  const [closing, setClosing] = useState(false);
  const panel = useRef<HTMLDivElement>(null);

  const close = () => {
    if (closing) return;
    beforeClose?.();
    if (reducedMotion()) onClosed();
    else setClosing(true);
  };
  // The keyboard stays in the panel (the overlay button is for the pointer) and closing
  // gives the focus back to the row or link that opened it.
  useModalLayer(panel, close);
  useEffect(() => panel.current?.focus(), []);

  return (
    <>
      <button
        type="button"
        data-plain=""
        aria-label={overlayLabel}
        // The overlay appears under the pointer that opened the panel (a row, a menu item): the
        // second press of a pair there must not close what the first just opened.
        onClick={(event) => {
          if (!secondOfPair(event)) close();
        }}
        className={`fixed inset-0 z-40 cursor-default bg-overlay ${closing ? "fade-out" : "fade-in"}`}
      />
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        tabIndex={-1}
        onAnimationEnd={(event) => {
          if (closing && event.target === event.currentTarget) onClosed();
        }}
        className={`scroll-slim fixed inset-y-0 right-0 z-50 flex w-full flex-col overflow-y-auto border-l border-border-subtle bg-surface-card shadow-popover outline-none ${widthClass} ${
          closing ? "slide-out-right" : "slide-in-right"
        }`}
      >
        <button
          type="button"
          aria-label="Close"
          onClick={close}
          className="absolute top-3 right-3 grid size-7 place-items-center rounded-md text-ink-muted hover:bg-surface-sunken hover:text-ink-primary"
        >
          <X aria-hidden size={15} />
        </button>
        {children(close)}
      </div>
    </>
  );
}
