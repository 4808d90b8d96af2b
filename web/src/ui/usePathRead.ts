// Used by the console's data hooks and by the dashboard's and reports' reads: one GET of a path.
import { useCallback, useEffect, useRef } from "react";
import { apiRequest } from "../api/client";
import { useLoad } from "./useLoad";

export interface PathRead<T> {
  /** The newest answer, kept while the path is asked again; none after a failure. */
  data: T | null;
  /** The path `data` answers; null before the first answer and after a failure. */
  dataPath: string | null;
  /** The text of the newest read's failure, null once a read succeeds. */
  error: string | null;
  loading: boolean;
  /** Asks again; resolves once that read (or a newer one) has ended. */
  reload: () => Promise<void>;
}

/**
 * A GET of `path`, read by `parse` (a parse that throws fails the read), on mount, whenever the
 * path changes and on `reload()`. Only the newest read's outcome is applied; an empty path sends
 * nothing.
 */
export function usePathRead<T>(path: string, parse: (value: unknown) => T): PathRead<T> {
  const parseRef = useRef(parse);
  parseRef.current = parse;
  const load = useLoad(
    async (signal?: AbortSignal) =>
      path ? { path, value: parseRef.current(await apiRequest(path, signal && { signal })) } : null,
    [path],
  );
  const { loading, reload: reloadLoad } = load;
  // Callers of reload() waiting for a load to end.
  const waiting = useRef<(() => void)[]>([]);
  useEffect(() => {
    if (loading) return;
    const done = waiting.current;
    waiting.current = [];
    for (const resolve of done) resolve();
  }, [loading]);
  const reload = useCallback(
    () =>
      new Promise<void>((resolve) => {
        waiting.current.push(resolve);
        reloadLoad();
      }),
    [reloadLoad],
  );
  // A failed read drops what an older one brought.
  const answer = load.error ? null : load.data;
  return {
    data: answer?.value ?? null,
    dataPath: answer?.path ?? null,
    error: load.error,
    loading,
    reload,
  };
}
