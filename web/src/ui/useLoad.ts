import { type DependencyList, useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";

export interface Load<T> {
  /** The newest answer; kept while a reload runs and after a failed one. */
  data: T | null;
  /** The text of the newest request's failure, null once a request succeeds. */
  error: string | null;
  /** True while the newest request is out (the first load and every reload). */
  loading: boolean;
  /** Asks again with the current loader. */
  reload: () => void;
}

/**
 * Loads on mount, whenever `deps` change and on `reload()`. Only the newest
 * request's answer (or failure) is applied, and nothing after unmount, so a slow
 * old answer never overwrites a newer one.
 */
export function useLoad<T>(loader: () => Promise<T>, deps: DependencyList): Load<T> {
  const [data, setData] = useState<T | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const [round, setRound] = useState(0);
  const latest = useRef(0);
  const loaderRef = useRef(loader);
  loaderRef.current = loader;

  // biome-ignore lint/correctness/useExhaustiveDependencies: the caller's deps decide when to load
  useEffect(() => {
    const request = ++latest.current;
    setLoading(true);
    loaderRef.current().then(
      (value) => {
        if (request !== latest.current) return;
        setData(value);
        setError(null);
        setLoading(false);
      },
      (failure: unknown) => {
        if (request !== latest.current) return;
        setError(errorMessage(failure));
        setLoading(false);
      },
    );
    return () => {
      // A request started before unmount or before the next load is stale from now on.
      if (latest.current === request) latest.current++;
    };
  }, [...deps, round]);

  const reload = useCallback(() => setRound((n) => n + 1), []);
  return { data, error, loading, reload };
}
