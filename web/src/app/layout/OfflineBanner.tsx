import { WifiOff } from "lucide-react";
import { useState } from "react";
import { probeHealth, useOffline } from "../../api/client";

export function OfflineBanner() {
  const offline = useOffline();
  const [retrying, setRetrying] = useState(false);
  if (!offline) return null;
  return (
    <div
      role="status"
      className="mb-5 flex items-center gap-2 rounded-lg border border-warning bg-warning/10 px-3.5 py-2.5 text-body text-ink-primary"
    >
      <WifiOff size={15} strokeWidth={1.8} aria-hidden="true" className="shrink-0 text-warning" />
      <span className="flex-1">You're offline. Changes will not save until Talvik reconnects.</span>
      <button
        type="button"
        disabled={retrying}
        onClick={async () => {
          setRetrying(true);
          try {
            await probeHealth();
          } finally {
            setRetrying(false);
          }
        }}
        className="font-medium underline underline-offset-2 disabled:opacity-60"
      >
        {retrying ? "Retrying…" : "Retry"}
      </button>
    </div>
  );
}
