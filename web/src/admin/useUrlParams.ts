import { useCallback, useEffect, useRef, useState } from "react";
import { useLocation, useNavigate, useSearchParams } from "react-router";

export type ParamPatch = Record<string, string | null | undefined>;

/** The query `search` with each key of `patch` set, or deleted when its value is empty. */
export function patchedQuery(search: string, patch: ParamPatch): string {
  const params = new URLSearchParams(search);
  for (const [key, value] of Object.entries(patch)) {
    if (value) params.set(key, value);
    else params.delete(key);
  }
  const query = params.toString();
  return query ? `?${query}` : "";
}

/** The page's query parameters and a setter that patches them without a new history entry. */
export function useUrlParams(): [URLSearchParams, (patch: ParamPatch) => void] {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const { pathname, search } = useLocation();
  // The newest query, also one written earlier in this turn: two patches in a row both count.
  const latest = useRef(search);
  latest.current = search;
  const set = useCallback(
    (patch: ParamPatch) => {
      const query = patchedQuery(latest.current, patch);
      latest.current = query;
      void navigate(`${pathname}${query}`, { replace: true });
    },
    [navigate, pathname],
  );
  return [params, set];
}

export function useUrlParam(key: string): [string, (value: string | null) => void] {
  const [params, set] = useUrlParams();
  const setOne = useCallback((value: string | null) => set({ [key]: value }), [set, key]);
  return [params.get(key) ?? "", setOne];
}

export const urlWriteDelayMs = 250;

/** A local value that the query parameter follows 250 ms after the last change. */
export function useDebouncedUrlParam(key: string): [string, (value: string) => void] {
  const [param, setParam] = useUrlParam(key);
  const [local, setLocal] = useState(param);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => setLocal(param), [param]);
  useEffect(() => () => clearTimeout(timer.current), []);
  const change = useCallback(
    (value: string) => {
      setLocal(value);
      clearTimeout(timer.current);
      timer.current = setTimeout(() => setParam(value), urlWriteDelayMs);
    },
    [setParam],
  );
  return [local, change];
}

export type SortDirection = "asc" | "desc";
export type Sort = { key: string; dir: SortDirection };

/** The sort the query names, each part falling back to its default when not allowed. */
export function readSort(
  params: URLSearchParams,
  fallback: Sort,
  allowed: readonly string[],
): Sort {
  const key = params.get("sort") ?? "";
  const dir = params.get("dir");
  return {
    key: allowed.includes(key) ? key : fallback.key,
    dir: dir === "asc" || dir === "desc" ? dir : fallback.dir,
  };
}

/** The sort after choosing `key`: the active key flips, another starts ascending. */
export function chosenSort(current: Sort, key: string): Sort {
  if (key !== current.key) return { key, dir: "asc" };
  return { key, dir: current.dir === "asc" ? "desc" : "asc" };
}

export function useUrlSort(
  defaultKey: string,
  defaultDir: SortDirection,
  allowed: readonly string[],
): [Sort, (key: string) => void] {
  const [params, set] = useUrlParams();
  const sort = readSort(params, { key: defaultKey, dir: defaultDir }, allowed);
  const choose = useCallback(
    (key: string) => {
      const next = chosenSort(sort, key);
      set({ sort: next.key, dir: next.dir });
    },
    [sort, set],
  );
  return [sort, choose];
}
