import { Check } from "lucide-react";
import { useCallback } from "react";
import { AdminPage, adminCardClass } from "./AdminPage";
import { AdminTable, LoadMore, PersonCell } from "./AdminTable";
import { type AdminColumn, sortKeysOf } from "./adminColumns";
import { DrawerLayout } from "./DrawerLayout";
import { RelativeTime } from "./RelativeTime";
import { SearchBox } from "./SearchBox";
import { StatusPill } from "./StatusPill";
import type { AdminUser } from "./types";
import { UserDrawer } from "./UserDrawer";
import { useAdminList } from "./useAdminData";
import { useListShortcuts } from "./useListShortcuts";
import { parseAdminUser, usersPath } from "./usersApi";
import { useDebouncedUrlParam, useUrlParam, useUrlSort } from "./useUrlParams";
import { YesNoFilter } from "./YesNoFilter";

const columns: AdminColumn<AdminUser>[] = [
  { header: "User", sort: "name", cell: (row) => <PersonCell name={row.name} email={row.email} /> },
  { header: "Household", cell: (row) => row.household?.name ?? "—" },
  { header: "Role", cell: (row) => row.household?.role.toLowerCase() ?? "—" },
  {
    header: "Email",
    cell: (row) =>
      row.banned ? (
        <StatusPill tone="bad">Banned</StatusPill>
      ) : row.emailVerified ? (
        <StatusPill tone="ok">Verified</StatusPill>
      ) : (
        <StatusPill tone="warn">Unverified</StatusPill>
      ),
  },
  {
    header: "2FA",
    cell: (row) =>
      row.twoFactorEnabled ? (
        <span role="img" aria-label="On" className="text-accent">
          <Check size={14} aria-hidden="true" />
        </span>
      ) : (
        <span role="img" aria-label="Off">
          —
        </span>
      ),
  },
  { header: "Last active", cell: (row) => <RelativeTime iso={row.lastActiveAt} /> },
  { header: "Joined", sort: "createdAt", cell: (row) => <RelativeTime iso={row.createdAt} /> },
];

const sortKeys = sortKeysOf(columns);

export function UsersPage() {
  const [id, setId] = useUrlParam("id");
  const [verified, setVerified] = useUrlParam("verified");
  const [twoFactor, setTwoFactor] = useUrlParam("twoFactor");
  const [query, setQuery] = useDebouncedUrlParam("q");
  const [sort, chooseSort] = useUrlSort("createdAt", "desc", sortKeys);
  const list = useAdminList(
    usersPath({ q: query, verified, twoFactor, sort: sort.key, dir: sort.dir }),
    parseAdminUser,
  );
  useListShortcuts(list.rows, id, setId);
  const { reload } = list;
  const onChanged = useCallback(() => void reload(), [reload]);

  return (
    <AdminPage title="Users" subtitle="Every account, across all households." error={list.error}>
      <DrawerLayout
        main={
          <div className={adminCardClass}>
            <div className="flex flex-wrap items-center gap-2 border-b border-border-hairline px-4 py-2.5">
              <SearchBox
                value={query}
                onChange={setQuery}
                placeholder="Search name, email or user ID"
              />
              <YesNoFilter label="Verified" value={verified} onChange={setVerified} />
              <YesNoFilter label="2FA" value={twoFactor} onChange={setTwoFactor} />
            </div>
            <AdminTable
              columns={columns}
              rows={list.rows}
              selectedId={id}
              onSelect={(row) => setId(row.id)}
              sort={sort}
              onSort={chooseSort}
              empty="No users match."
            />
            <LoadMore next={list.next} onLoad={list.loadMore} busy={list.loadingMore} />
          </div>
        }
        drawer={
          id ? (
            <UserDrawer key={id} id={id} onClose={() => setId(null)} onChanged={onChanged} />
          ) : null
        }
      />
    </AdminPage>
  );
}
