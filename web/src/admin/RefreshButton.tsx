import { RefreshCw } from "lucide-react";
import { useState } from "react";
import { secondaryButtonClass } from "../ui/classes";
import { useNewest } from "../ui/useNewest";

export const refreshMinimumMs = 500;

const atLeast = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Stays busy until the refresh has ended and at least half a second has passed. */
export function RefreshButton({ onRefresh }: { onRefresh: () => Promise<unknown> }) {
  const [busy, setBusy] = useState(false);
  // Only the newest refresh ends the busy state, and nothing after the button is gone.
  const newest = useNewest();
  const refresh = () => {
    setBusy(true);
    const done = () => setBusy(false);
    void newest.run(
      () => Promise.all([onRefresh().catch(() => undefined), atLeast(refreshMinimumMs)]),
      done,
      done,
    );
  };
  return (
    <button
      type="button"
      disabled={busy}
      aria-busy={busy}
      onClick={refresh}
      className={`inline-flex items-center gap-1.5 ${secondaryButtonClass}`}
    >
      <RefreshCw
        size={13}
        aria-hidden="true"
        className={busy ? "animate-spin motion-reduce:animate-none" : ""}
      />
      {busy ? "Refreshing…" : "Refresh"}
    </button>
  );
}
