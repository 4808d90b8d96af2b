import { useCallback, useEffect, useRef, useState } from "react";
import { retryDelay } from "./connectionText";

/** Counts down to the next retry, runs it, and waits longer after each failure. */
export function useRetrySchedule(onRetry: () => Promise<void>) {
  const retries = useRef(0);
  const running = useRef(false);
  const [secondsLeft, setSecondsLeft] = useState(retryDelay(0));
  const [busy, setBusy] = useState(false);

  const retry = useCallback(async () => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await onRetry();
    } catch {
      // the session check reports through its own state
    }
    running.current = false;
    retries.current += 1;
    setSecondsLeft(retryDelay(retries.current));
    setBusy(false);
  }, [onRetry]);

  useEffect(() => {
    if (busy) return;
    if (secondsLeft <= 0) {
      void retry();
      return;
    }
    const timer = setTimeout(() => setSecondsLeft((left) => left - 1), 1000);
    return () => clearTimeout(timer);
  }, [busy, secondsLeft, retry]);

  return { secondsLeft, busy, retry };
}
