import { useEffect, useRef } from "react";
import { secondOfPair } from "../ui/pressPair";
import { useModalLayer } from "../ui/useModalLayer";
import { NotificationDetail } from "./NotificationDetail";
import type { NotificationItem } from "./types";

/**
 * The detail of one notification in a side panel that keeps the focus while open, like the
 * kit's dialogs: Escape closes it when it is the topmost layer. `returnTo`, when given, takes
 * the focus on closing in place of the opener (a bell menu's row is gone by then).
 */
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
  const returnRef = useRef(returnTo);
  returnRef.current = returnTo;
  useModalLayer(dialog, onClose);

  useEffect(() => {
    dialog.current?.focus();
    // Runs after the modal layer has given the focus back to the opener.
    return () => returnRef.current?.focus();
  }, []);

  return (
    <>
      <button
        type="button"
        aria-label="Close notification"
        tabIndex={-1}
        // The overlay appears under the pointer that opened the notification (an inbox row, a
        // preview button): the second press of a pair must not close it again.
        onClick={(event) => {
          if (!secondOfPair(event)) onClose();
        }}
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
