import { useCallback } from "react";
import { AdminPage, adminCardClass } from "./AdminPage";
import { AdminTable, LoadMore, PersonCell } from "./AdminTable";
import { type AdminColumn, sortKeysOf } from "./adminColumns";
import { DrawerLayout } from "./DrawerLayout";
import { HouseholdDrawer } from "./HouseholdDrawer";
import { RelativeTime } from "./RelativeTime";
import { SearchBox } from "./SearchBox";
import type { AdminHousehold } from "./types";
import { useAdminList } from "./useAdminData";
import { useListShortcuts } from "./useListShortcuts";
import { householdsPath, parseAdminHousehold } from "./usersApi";
import { useDebouncedUrlParam, useUrlParam, useUrlSort } from "./useUrlParams";

const columns: AdminColumn<AdminHousehold>[] = [
  { header: "Household", sort: "name", cell: (row) => row.name },
  {
    header: "Owner",
    cell: (row) => (row.owner ? <PersonCell name={row.owner.name} email={row.owner.email} /> : "—"),
  },
  {
    header: "Banks",
    cell: (row) => (
      <>
        {row.items.total}
        {row.items.failing > 0 && (
          <span className="text-negative"> · {row.items.failing} need attention</span>
        )}
      </>
    ),
  },
  { header: "Created", sort: "createdAt", cell: (row) => <RelativeTime iso={row.createdAt} /> },
];

const sortKeys = sortKeysOf(columns);

export function HouseholdsPage() {
  const [id, setId] = useUrlParam("id");
  const [query, setQuery] = useDebouncedUrlParam("q");
  const [sort, chooseSort] = useUrlSort("createdAt", "desc", sortKeys);
  const list = useAdminList(
    householdsPath({ q: query, sort: sort.key, dir: sort.dir }),
    parseAdminHousehold,
  );
  useListShortcuts(list.rows, id, setId);
  const { reload } = list;
  const onChanged = useCallback(() => void reload(), [reload]);

  return (
    <AdminPage title="Households" error={list.error}>
      <DrawerLayout
        main={
          <div className={adminCardClass}>
            <div className="flex gap-2 border-b border-border-hairline px-4 py-2.5">
              <SearchBox
                value={query}
                onChange={setQuery}
                placeholder="Search household or owner"
              />
            </div>
            <AdminTable
              columns={columns}
              rows={list.rows}
              selectedId={id}
              onSelect={(row) => setId(row.id)}
              sort={sort}
              onSort={chooseSort}
              empty="No households match."
            />
            <LoadMore next={list.next} onLoad={list.loadMore} busy={list.loadingMore} />
          </div>
        }
        drawer={
          id ? (
            <HouseholdDrawer key={id} id={id} onClose={() => setId(null)} onChanged={onChanged} />
          ) : null
        }
      />
    </AdminPage>
  );
}
