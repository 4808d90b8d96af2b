import { RefreshCw } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { secondaryButtonClass } from "../ui/classes";

export const refreshMinimumMs = 500;

/** Stays busy until the refresh has ended and at least half a second has passed. */
export function RefreshButton({ onRefresh }: { onRefresh: () => Promise<unknown> }) {
  const [busy, setBusy] = useState(false);
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );
  const refresh = async () => {
    setBusy(true);
    const minimum = new Promise((resolve) => setTimeout(resolve, refreshMinimumMs));
    try {
      await Promise.all([onRefresh().catch(() => undefined), minimum]);
    } finally {
      if (mounted.current) setBusy(false);
    }
  };
  return (
    <button
      type="button"
      disabled={busy}
      aria-busy={busy}
      onClick={() => void refresh()}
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
