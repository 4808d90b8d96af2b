import { Check } from "lucide-react";
import { PersonCell } from "./AdminTable";
import type { AdminColumn } from "./adminColumns";
import { ListDrawerPage } from "./ListDrawerPage";
import { RelativeTime } from "./RelativeTime";
import { StatusPill } from "./StatusPill";
import type { AdminUser } from "./types";
import { UserDrawer } from "./UserDrawer";
import { parseAdminUser, usersPath } from "./usersApi";
import { useUrlParam } from "./useUrlParams";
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

export function UsersPage() {
  const [verified, setVerified] = useUrlParam("verified");
  const [twoFactor, setTwoFactor] = useUrlParam("twoFactor");
  return (
    <ListDrawerPage
      title="Users"
      subtitle="Every account, across all households."
      searchPlaceholder="Search name, email or user ID"
      filters={
        <>
          <YesNoFilter label="Verified" value={verified} onChange={setVerified} />
          <YesNoFilter label="2FA" value={twoFactor} onChange={setTwoFactor} />
        </>
      }
      listPath={(query) => usersPath({ ...query, verified, twoFactor })}
      parseRow={parseAdminUser}
      columns={columns}
      empty="No users match."
      drawer={UserDrawer}
    />
  );
}
