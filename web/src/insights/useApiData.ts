// Used by the dashboard's insight cards and the reports page: one read of a path.
import { useLoad } from "../ui/useLoad";
import { fetchAnswer } from "./api";

export type ApiData<T> = { data: T | null; error: string | null };

/**
 * Reads `path` once when mounted and again when the path changes; never by itself otherwise.
 * An answer that arrives after unmount or after the path changed is dropped.
 */
export function useApiData<T>(path: string, parse: (value: unknown) => T): ApiData<T> {
  const { data, error, loading } = useLoad(
    async () => ({ path, value: await fetchAnswer(path, parse) }),
    [path],
  );
  // The answer for an earlier path is not this path's answer.
  const current = data?.path === path ? data.value : null;
  return { data: current, error: loading ? null : error };
}
