import { useEffect } from "react";

/** How often a visible page reloads. */
export const refreshIntervalMs = 60_000;
/** Focus and visibility events often arrive together; they cause one reload. */
export const refreshMinGapMs = 1_000;

/**
 * Calls `loader` again when the window gains focus, when the document becomes
 * visible, and every minute while it stays visible.
 */
export function useRefreshOnFocus(loader: () => unknown): void {
  useEffect(() => {
    let lastCall = Number.NEGATIVE_INFINITY;
    let timer: ReturnType<typeof setInterval> | undefined;

    const tick = () => {
      const now = Date.now();
      if (now - lastCall < refreshMinGapMs) return;
      lastCall = now;
      loader();
    };
    const stopTimer = () => {
      if (timer !== undefined) clearInterval(timer);
      timer = undefined;
    };
    const startTimer = () => {
      stopTimer();
      timer = setInterval(tick, refreshIntervalMs);
    };
    const onVisibilityChange = () => {
      if (document.visibilityState === "visible") {
        tick();
        startTimer();
      } else {
        stopTimer();
      }
    };

    // The page has just loaded its data: start the timer without a reload.
    if (document.visibilityState === "visible") startTimer();
    window.addEventListener("focus", tick);
    document.addEventListener("visibilitychange", onVisibilityChange);
    return () => {
      stopTimer();
      window.removeEventListener("focus", tick);
      document.removeEventListener("visibilitychange", onVisibilityChange);
    };
  }, [loader]);
}
