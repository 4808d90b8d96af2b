// Used by the update banner, the application menu and the window buttons: a bridge module loaded
// on demand, followed for as long as the component is mounted.
import { useEffect, useRef } from "react";
import type { Unlisten } from "./platform";

/**
 * Loads a bridge module with `load` on mount and hands it to `subscribe`, which starts
 * listening and resolves with the function that stops (or with nothing when it could not
 * listen). The listener is removed on unmount, or at once when it only arrives after the
 * component is gone. `signal` fires on unmount: callbacks check it so that nothing is applied
 * by a component that is gone. Without a shell the module or the listening fails, and nothing
 * happens. The latest `subscribe` is the one called; the subscription is made once per mount.
 */
export function useShellSubscription<Module>(
  load: () => Promise<Module>,
  subscribe: (module: Module, signal: AbortSignal) => Promise<Unlisten | undefined>,
): void {
  const latest = useRef({ load, subscribe });
  latest.current = { load, subscribe };
  useEffect(() => {
    const gone = new AbortController();
    const { signal } = gone;
    let stop: Unlisten | undefined;
    (async () => {
      const module = await latest.current.load();
      if (signal.aborted) return;
      const unlisten = await latest.current.subscribe(module, signal);
      if (signal.aborted) unlisten?.();
      else stop = unlisten;
    })().catch(() => {
      // no shell: nothing to follow
    });
    return () => {
      gone.abort();
      stop?.();
    };
  }, []);
}
