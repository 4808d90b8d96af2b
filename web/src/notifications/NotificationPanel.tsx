import { useEffect, useRef } from "react";
import { NotificationDetail } from "./NotificationDetail";
import type { NotificationItem } from "./types";

const focusableSelector = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled])",
  "textarea:not([disabled])",
  "select:not([disabled])",
  '[tabindex]:not([tabindex="-1"])',
].join(",");

/** The detail of one notification in a side panel that keeps the focus while open. */
export function NotificationPanel({
  item,
  onClose,
  returnTo,
}: {
  item: NotificationItem;
  onClose: () => void;
  returnTo?: HTMLElement | null;
}) {
  const dialog = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const returnRef = useRef(returnTo);
  returnRef.current = returnTo;

  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    dialog.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.preventDefault();
        closeRef.current();
        return;
      }
      if (event.key !== "Tab" || !dialog.current) return;
      const focusable = [...dialog.current.querySelectorAll<HTMLElement>(focusableSelector)];
      const first = focusable[0];
      const last = focusable.at(-1);
      if (!first || !last) return;
      // The dialog itself (focused on opening) counts as before the first element.
      const at = focusable.findIndex((element) => element === document.activeElement);
      if (event.shiftKey && at <= 0) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (at === -1 || document.activeElement === last)) {
        event.preventDefault();
        first.focus();
      }
    };
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("keydown", onKey);
      (returnRef.current ?? opener)?.focus();
    };
  }, []);

  return (
    <>
      <button
        type="button"
        aria-label="Close notification"
        tabIndex={-1}
        onClick={onClose}
        className="fade-in fixed inset-0 z-50 bg-overlay"
      />
      <div
        ref={dialog}
        role="dialog"
        aria-modal="true"
        aria-label={item.title}
        tabIndex={-1}
        className="slide-in-right fixed inset-y-0 right-0 z-50 flex w-full flex-col overflow-y-auto border-l border-border-hairline bg-surface-card shadow-popover focus:outline-none md:w-[400px]"
      >
        <NotificationDetail item={item} onClose={onClose} />
      </div>
    </>
  );
}
