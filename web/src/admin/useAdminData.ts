import { useCallback, useRef, useState } from "react";
import { withCursor } from "../api/client";
import { useLoad } from "../ui/useLoad";
import { usePathRead } from "../ui/usePathRead";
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
  const { loading, data, error, reload } = usePathRead(path, parse);
  return { loading, data, error, reload };
}

/** "Load more" asked for the page after `cursor` of the first page `base` of `path`. */
type MoreAsked<T> = { path: string; base: Paged<T>; cursor: string; appended: T[] };
type MorePages<T> = { base: Paged<T>; rows: T[]; next: string | null };

export interface AdminList<T> extends AdminData<Paged<T>> {
  rows: T[];
  next: string | null;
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
  const [asked, setAsked] = useState<MoreAsked<T> | null>(null);
  // A page asked for an older first page (another path, a reload) belongs to a list no longer
  // shown: dropping the ask leaves its read unheeded and forgets what it brought.
  const live = asked && asked.path === path && asked.base === base ? asked : null;
  const more = useLoad(
    async (signal?: AbortSignal): Promise<MorePages<T> | null> => {
      if (!live) return null;
      const page = parsePage(await adminGet(withCursor(live.path, live.cursor), signal));
      const shown = [...live.base.rows, ...live.appended];
      const rows = withAppended(shown, page.rows).slice(live.base.rows.length);
      return { base: live.base, rows, next: page.next };
    },
    [live],
  );
  const extra = live && more.data?.base === live.base ? more.data : null;
  const next = extra ? extra.next : (base?.next ?? null);
  const loadingMore = live !== null && more.loading;

  const loadMore = useCallback(() => {
    // A press while a page is on its way asks nothing more: that page is the one it would ask
    // for. Asked twice before the page draws again, the same page is asked once.
    if (!base || !next || loadingMore) return;
    setAsked({ path, base, cursor: next, appended: extra?.rows ?? [] });
  }, [path, base, next, extra, loadingMore]);

  return {
    ...first,
    error: first.error ?? (live ? more.error : null),
    rows: base ? [...base.rows, ...(extra?.rows ?? [])] : [],
    next,
    loadMore,
  };
}
