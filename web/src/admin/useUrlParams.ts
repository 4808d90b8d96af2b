import { useCallback, useContext, useEffect, useRef, useState } from "react";
import {
  type Navigator,
  UNSAFE_NavigationContext,
  useLocation,
  useNavigate,
  useSearchParams,
} from "react-router";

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

/** The router's history, which holds the location as it stands now (not as of the last render). */
function liveSearch(navigator: Navigator): string | null {
  if (!("location" in navigator)) return null;
  const { location } = navigator;
  return typeof location === "object" && location !== null && "search" in location
    ? String(location.search)
    : null;
}

/** A patch, or one worked out from the query as it stands when it is written. */
export type ParamWrite = ParamPatch | ((current: URLSearchParams) => ParamPatch);

/**
 * The page's query parameters and a setter that patches them without a new history entry.
 * Each write starts from the router's current location, never from a render's copy, so a
 * delayed write (the search box's) cannot bring back what a newer one removed.
 */
export function useUrlParams(): [URLSearchParams, (write: ParamWrite) => void] {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const { navigator } = useContext(UNSAFE_NavigationContext);
  const { pathname } = useLocation();
  const set = useCallback(
    (write: ParamWrite) => {
      // A router without a history of its own (a data router) keeps the window's address.
      const current = liveSearch(navigator) ?? window.location.search;
      const patch = typeof write === "function" ? write(new URLSearchParams(current)) : write;
      const query = patchedQuery(current, patch);
      void navigate(`${pathname}${query}`, { replace: true });
    },
    [navigate, navigator, pathname],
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
    (key: string) =>
      set((current) => {
        const now = readSort(current, { key: defaultKey, dir: defaultDir }, allowed);
        const next = chosenSort(now, key);
        return { sort: next.key, dir: next.dir };
      }),
    [set, defaultKey, defaultDir, allowed],
  );
  return [sort, choose];
}
