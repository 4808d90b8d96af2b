import { primaryButtonClass, secondaryButtonClass } from "../../ui/classes";
import { ConnectionScreen } from "./ConnectionScreen";
import { useRetrySchedule } from "./useRetrySchedule";

async function closeWindow(): Promise<void> {
  try {
    await (await import("../../desktop/window")).close();
  } catch {
    // a plain browser has no window to close
  }
}

export function OfflineScreen({ onRetry }: { onRetry: () => Promise<void> }) {
  const { secondsLeft, busy, retry } = useRetrySchedule(onRetry);
  return (
    <ConnectionScreen state={busy ? "retrying" : "offline"}>
      <div className="flex flex-col gap-2.5">
        <p className="text-meta text-ink-secondary">
          {busy ? "Checking the connection…" : `Next attempt in ${secondsLeft} seconds`}
        </p>
        <button
          type="button"
          className={`${primaryButtonClass} py-2.5`}
          disabled={busy}
          onClick={() => void retry()}
        >
          {busy ? "Trying again…" : "Try again now"}
        </button>
        <button type="button" className={secondaryButtonClass} onClick={() => void closeWindow()}>
          Quit
        </button>
      </div>
    </ConnectionScreen>
  );
}
