import { useCallback, useEffect, useRef, useState } from "react";
import { withCursor } from "../api/client";
import { errorMessage } from "../api/errors";
import { useLoad } from "../ui/useLoad";
import { parsePaged } from "./adminAnswers";
import { adminGet } from "./api";
import { withAppended } from "./appendPage";
import type { Paged, RowParser } from "./types";

export interface AdminData<T> {
  loading: boolean;
  /** The newest answer; gone after a failed load. */
  data: T | null;
  error: string | null;
  /** Asks again; resolves once that load (or a newer one) has ended. */
  reload: () => Promise<void>;
}

/** GET of a console path, read by `parse`; only the newest request's answer is applied. */
export function useAdminData<T>(path: string, parse: (value: unknown) => T): AdminData<T> {
  const parseRef = useRef(parse);
  parseRef.current = parse;
  const load = useLoad<T | null>(
    async () => (path ? parseRef.current(await adminGet(path)) : null),
    [path],
  );
  const waiting = useRef<(() => void)[]>([]);
  const { loading, reload: reloadLoad } = load;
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
  return {
    loading,
    // A failed load drops what an older one brought.
    data: load.error ? null : load.data,
    error: load.error,
    reload,
  };
}

type Appended<T> = { base: Paged<T>; rows: T[]; next: string | null; error: string | null };

export interface AdminList<T> extends AdminData<Paged<T>> {
  rows: T[];
  next: string | null;
  loadingMore: boolean;
  loadMore: () => void;
}

/** A paged console list: the first page, plus the pages "Load more" appended to it. */
export function useAdminList<T extends { id: string }>(
  path: string,
  parseRow: RowParser<T>,
): AdminList<T> {
  const parseRowRef = useRef(parseRow);
  parseRowRef.current = parseRow;
  const parsePage = useCallback(
    (value: unknown) => parsePaged(value, (row) => parseRowRef.current(row)),
    [],
  );
  const first = useAdminData(path, parsePage);
  const base = first.data;
  const [appended, setAppended] = useState<Appended<T> | null>(null);
  const [loadingMore, setLoadingMore] = useState(false);
  const out = useRef(false);
  const current = useRef({ path, base });
  current.current = { path, base };
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  // Pages appended to an older first page belong to a list no longer shown.
  const extra = appended && appended.base === base ? appended : null;
  const next = extra ? extra.next : (base?.next ?? null);
  const extraRef = useRef(extra);
  extraRef.current = extra;

  const loadMore = useCallback(() => {
    const askedBase = current.current.base;
    const askedPath = current.current.path;
    const askedExtra = extraRef.current;
    const cursor = askedExtra ? askedExtra.next : (askedBase?.next ?? null);
    if (out.current || !askedBase || !cursor) return;
    out.current = true;
    setLoadingMore(true);
    const stillAsked = () =>
      mounted.current &&
      current.current.path === askedPath &&
      current.current.base === askedBase &&
      (extraRef.current?.next ?? askedBase.next) === cursor;
    adminGet(withCursor(askedPath, cursor))
      .then(
        (value) => {
          if (!stillAsked()) return;
          const page = parsePage(value);
          const had = extraRef.current ?? { base: askedBase, rows: [], next: cursor, error: null };
          const rows = withAppended([...askedBase.rows, ...had.rows], page.rows).slice(
            askedBase.rows.length,
          );
          setAppended({ base: askedBase, rows, next: page.next, error: null });
        },
        (failure: unknown) => {
          if (!stillAsked()) return;
          const had = extraRef.current ?? { base: askedBase, rows: [], next: cursor, error: null };
          setAppended({ ...had, error: errorMessage(failure) });
        },
      )
      .finally(() => {
        out.current = false;
        if (mounted.current) setLoadingMore(false);
      });
  }, [parsePage]);

  return {
    ...first,
    error: first.error ?? extra?.error ?? null,
    rows: base ? [...base.rows, ...(extra?.rows ?? [])] : [],
    next,
    loadingMore,
    loadMore,
  };
}
