// Used by the dashboard's insight cards and the reports page: one read of a path.
import { usePathRead } from "../ui/usePathRead";

export type ApiData<T> = { data: T | null; error: string | null };

/**
 * Reads `path` once when mounted and again when the path changes; never by itself otherwise.
 * An answer that arrives after unmount or after the path changed is dropped.
 */
export function useApiData<T>(path: string, parse: (value: unknown) => T): ApiData<T> {
  const read = usePathRead(path, parse);
  // Only this path's outcome shows: not an earlier path's answer, nor a failure being asked again.
  return {
    data: read.dataPath === path ? read.data : null,
    error: read.loading ? null : read.error,
  };
}
