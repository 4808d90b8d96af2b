import { type ReactNode, useRef } from "react";
import { useEscapeLayer } from "../ui/useEscapeLayer";

interface ModalProps {
  /** The id of the element that names the dialog. */
  labelledBy: string;
  onClose: () => void;
  children: ReactNode;
  /** Width and padding of the card. */
  className?: string;
}

/** A modal dialog over a backdrop; a backdrop click and Escape (when it is on top) close it. */
export function Modal({ labelledBy, onClose, children, className = "max-w-md p-5" }: ModalProps) {
  useEscapeLayer(onClose);
  // A press that starts in the card and ends on the backdrop is no click on the backdrop.
  const pressedInCard = useRef(false);
  return (
    // Escape is the keyboard path to closing; the backdrop click is the pointer path.
    // biome-ignore lint/a11y/noStaticElementInteractions: see above
    // biome-ignore lint/a11y/useKeyWithClickEvents: see above
    <div
      className="fixed inset-0 z-30 flex items-center justify-center bg-overlay p-4"
      onPointerDown={(event) => {
        pressedInCard.current = event.target !== event.currentTarget;
      }}
      onClick={(event) => {
        if (event.target === event.currentTarget && !pressedInCard.current) onClose();
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        className={`pop flex max-h-[calc(100vh-2rem)] w-full flex-col overflow-y-auto rounded-xl border border-border-subtle bg-surface-card shadow-popover ${className}`}
      >
        {children}
      </div>
    </div>
  );
}
