// Used by the console's users and households pages: a searchable, sortable list whose rows open
// a drawer, with every choice kept in the address.
import { type ComponentType, type ReactNode, useCallback, useMemo } from "react";
import { AdminPage, adminCardClass } from "./AdminPage";
import { AdminTable, LoadMore } from "./AdminTable";
import { type AdminColumn, sortKeysOf } from "./adminColumns";
import { DrawerLayout } from "./DrawerLayout";
import { SearchBox } from "./SearchBox";
import type { RowParser } from "./types";
import { useAdminList } from "./useAdminData";
import { useListShortcuts } from "./useListShortcuts";
import { useDebouncedUrlParam, useUrlParam, useUrlSort } from "./useUrlParams";

export type ListDrawerProps = { id: string; onClose: () => void; onChanged: () => void };

/** What the list asks the service for: the search text as typed and the sort. */
export type ListQuery = { q: string; sort: string; dir: string };

export function ListDrawerPage<T extends { id: string }>({
  title,
  subtitle,
  searchPlaceholder,
  filters,
  listPath,
  parseRow,
  columns,
  empty,
  drawer: Drawer,
}: {
  title: string;
  subtitle?: string;
  searchPlaceholder: string;
  /** Filters beside the search box; the page keeps their values and puts them in `listPath`. */
  filters?: ReactNode;
  listPath: (query: ListQuery) => string;
  parseRow: RowParser<T>;
  columns: AdminColumn<T>[];
  empty: string;
  drawer: ComponentType<ListDrawerProps>;
}) {
  const [id, setId] = useUrlParam("id");
  const [query, setQuery] = useDebouncedUrlParam("q");
  const sortKeys = useMemo(() => sortKeysOf(columns), [columns]);
  const [sort, chooseSort] = useUrlSort("createdAt", "desc", sortKeys);
  const list = useAdminList(listPath({ q: query, sort: sort.key, dir: sort.dir }), parseRow);
  useListShortcuts(list.rows, id, setId);
  const { reload } = list;
  const onChanged = useCallback(() => void reload(), [reload]);

  return (
    <AdminPage title={title} subtitle={subtitle} error={list.error}>
      <DrawerLayout
        main={
          <div className={adminCardClass}>
            <div className="flex flex-wrap items-center gap-2 border-b border-border-hairline px-4 py-2.5">
              <SearchBox value={query} onChange={setQuery} placeholder={searchPlaceholder} />
              {filters}
            </div>
            <AdminTable
              columns={columns}
              rows={list.rows}
              selectedId={id}
              onSelect={(row) => setId(row.id)}
              sort={sort}
              onSort={chooseSort}
              empty={empty}
            />
            <LoadMore next={list.next} onLoad={list.loadMore} />
          </div>
        }
        drawer={
          id ? <Drawer key={id} id={id} onClose={() => setId(null)} onChanged={onChanged} /> : null
        }
      />
    </AdminPage>
  );
}
