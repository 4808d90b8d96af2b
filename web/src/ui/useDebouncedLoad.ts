// Used by the sign-up page's e-mail check and the new release page's audience: a read asked a
// moment after typing stops.
import { useEffect, useRef, useState } from "react";
import { useNewest } from "./useNewest";

export interface DebouncedLoad<T> {
  /** The newest answer, kept while the next one is waited for; none after a failure. */
  value: T | null;
  /** True from a change of the key until its answer or failure (never while there is no key). */
  loading: boolean;
  /** Whether `value` answers the key as it is now. */
  current: boolean;
}

type Answer<T> = { key: string | null; value: T | null; settled: boolean };

/**
 * Asks `load` for `key` `delayMs` after the key last changed; a null key asks nothing. A change
 * of the key abandons the read still waiting or out (its reads are cancelled, its answer
 * ignored). A failure is silent: the value becomes none.
 */
export function useDebouncedLoad<T>(
  key: string | null,
  load: (key: string, signal?: AbortSignal) => Promise<T>,
  delayMs: number,
): DebouncedLoad<T> {
  const [answer, setAnswer] = useState<Answer<T>>({ key: null, value: null, settled: false });
  const newest = useNewest();
  const loadRef = useRef(load);
  loadRef.current = load;
  useEffect(() => {
    setAnswer((had) => (had.settled ? { ...had, settled: false } : had));
    if (key === null) return;
    const timer = setTimeout(() => {
      void newest.run(
        (signal?: AbortSignal) => loadRef.current(key, signal),
        (value) => setAnswer({ key, value, settled: true }),
        () => setAnswer({ key, value: null, settled: true }),
      );
    }, delayMs);
    return () => {
      clearTimeout(timer);
      newest.drop();
    };
  }, [key, delayMs, newest]);
  const current = answer.settled && answer.key === key;
  return { value: answer.value, loading: key !== null && !current, current };
}
