import type { MouseEvent } from "react";
import { linkClass } from "../ui/classes";
import { secondOfPair } from "../ui/pressPair";

interface LinkWaitingBannerProps {
  onOpenInBrowser: () => void;
  onCancel: () => void;
}

/**
 * The second press of a pair is never meant for these: its first either did the same already or
 * was for whatever stood here before the notice came (the menu item that started the link).
 */
const firstPressOnly = (action: () => void) => (event: MouseEvent) => {
  if (!secondOfPair(event)) action();
};

/** Shown while a bank link waits in its own window. */
export function LinkWaitingBanner({ onOpenInBrowser, onCancel }: LinkWaitingBannerProps) {
  return (
    <div
      role="status"
      className="flex flex-wrap items-center gap-x-3 gap-y-1 rounded-lg border border-accent/30 bg-accent-soft px-3.5 py-2.5 text-ui text-ink-primary"
    >
      <span className="flex-1">
        Plaid is open in a separate window. Finish there and this page updates on its own.
      </span>
      <button type="button" className={linkClass} onClick={firstPressOnly(onOpenInBrowser)}>
        Open in browser instead
      </button>
      <button type="button" className={linkClass} onClick={firstPressOnly(onCancel)}>
        Cancel
      </button>
    </div>
  );
}
