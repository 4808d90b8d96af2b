import { type DependencyList, useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { type Request, useNewest } from "./useNewest";

export interface Load<T> {
  /** The newest answer; kept while a reload runs and after a failed one. */
  data: T | null;
  /** The text of the newest request's failure, null once a request succeeds. */
  error: string | null;
  /** True while the newest request is out (the first load and every reload). */
  loading: boolean;
  /** Asks again with the current loader. */
  reload: () => void;
  /**
   * Applies a pure change to the data in place (an optimistic edit), without asking again;
   * nothing while there is no data yet. Changes apply in order, each to the result of the last.
   */
  update: (change: (data: T) => T) => void;
}

/**
 * Loads on mount, whenever one of `keys` changes and on `reload()`. Only the newest request's
 * answer (or failure) is applied, and nothing after unmount, so a slow old answer never
 * overwrites a newer one. An overtaken load runs to its end unheeded; the reads a loader sends
 * before its first `await` (and any it hands the signal it is given) are cancelled when the
 * component unmounts, so a page that is left stops holding connections the next page needs.
 *
 * How a page uses it:
 * - Keyed reload: pass what the request depends on as `keys`, as plain values (a query's
 *   string key, an id, a reload count), not an object rebuilt on every render. The loader
 *   itself may close over the newest query: the one of the newest render is the one called.
 *   `const list = useLoad(() => fetchList(query), [queryKey])`.
 * - Optimistic edit: `list.update((page) => withRow(page, row))` before the write is sent;
 *   on a refused write, `update` back or `reload()`.
 * - An edit and a load that overlap: an answer to a request started before the edit still
 *   replaces the data, edit and all, as the service's word is newer than what the page
 *   guessed. A page whose edit must survive reloads after its write has gone through.
 */
export function useLoad<T>(loader: Request<T>, keys: DependencyList): Load<T> {
  const [data, setData] = useState<T | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const [round, setRound] = useState(0);
  const newest = useNewest();
  const loaderRef = useRef(loader);
  loaderRef.current = loader;

  // biome-ignore lint/correctness/useExhaustiveDependencies: the caller's keys decide when to load
  useEffect(() => {
    setLoading(true);
    void newest.run(
      (signal) => loaderRef.current(signal),
      (value) => {
        setData(value);
        setError(null);
        setLoading(false);
      },
      (failure) => {
        setError(errorMessage(failure));
        setLoading(false);
      },
    );
    // The next load makes this one stale; unmounting cancels whatever is still out.
  }, [...keys, round, newest]);

  const reload = useCallback(() => setRound((n) => n + 1), []);
  const update = useCallback(
    (change: (data: T) => T) =>
      setData((current) => (current === null ? current : change(current))),
    [],
  );
  return { data, error, loading, reload, update };
}
