import { Link } from "react-router";
import { primaryButtonClass, secondaryButtonClass } from "../ui/classes";
import { AdminPage, AdminSection } from "./AdminPage";
import { AdminTable, PersonCell } from "./AdminTable";
import { AttentionList } from "./AttentionList";
import type { AdminColumn } from "./adminColumns";
import { adminDate, adminToday } from "./adminFormats";
import { parseOverview } from "./api";
import { InviteFunnel } from "./InviteFunnel";
import { RelativeTime } from "./RelativeTime";
import { StatCard } from "./StatCard";
import { StatusPill } from "./StatusPill";
import type { RecentSignup } from "./types";
import { useAdminData } from "./useAdminData";

const signupColumns: AdminColumn<RecentSignup>[] = [
  { header: "User", cell: (row) => <PersonCell name={row.name} email={row.email} /> },
  { header: "Household", cell: (row) => row.householdName ?? "—" },
  {
    header: "Invite",
    cell: (row) =>
      row.inviteCode ? <span className="font-mono text-meta">{row.inviteCode}</span> : "—",
  },
  {
    header: "Email",
    cell: (row) =>
      row.emailVerified ? (
        <StatusPill tone="ok">Verified</StatusPill>
      ) : (
        <StatusPill tone="warn">Unverified</StatusPill>
      ),
  },
  { header: "Joined", cell: (row) => <RelativeTime iso={row.createdAt} /> },
];

export function AdminOverviewPage() {
  const { data, error } = useAdminData("/api/admin/overview", parseOverview);
  const openCount = data?.attention.length ?? 0;
  return (
    <AdminPage
      title="Overview"
      subtitle={adminToday()}
      error={error}
      actions={
        <>
          <Link to="/admin/waitlist" className={secondaryButtonClass}>
            Invite from waitlist
          </Link>
          <Link to="/admin/invites?new=1" className={primaryButtonClass}>
            Send invite
          </Link>
        </>
      }
    >
      {data && (
        <>
          <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
            <StatCard
              label="Users"
              value={data.counts.users}
              note={`+${data.counts.usersThisWeek} this week`}
              tone="ok"
            />
            <StatCard
              label="Households"
              value={data.counts.households}
              note={`+${data.counts.householdsThisWeek} this week`}
              tone="ok"
            />
            <StatCard
              label="Waitlist"
              value={data.counts.waitlist}
              note={
                data.counts.oldestWaitingAt
                  ? `Oldest since ${adminDate(data.counts.oldestWaitingAt)}`
                  : "Empty"
              }
            />
          </div>
          <AdminSection
            title="Recent signups"
            action={
              <Link to="/admin/users" className="text-ui font-medium text-accent">
                All users
              </Link>
            }
          >
            <AdminTable columns={signupColumns} rows={data.recentSignups} empty="No signups yet." />
          </AdminSection>
          <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
            <AdminSection title="Invite funnel">
              <InviteFunnel funnel={data.funnel} />
            </AdminSection>
            <AdminSection
              title="Needs attention"
              action={
                openCount > 0 ? (
                  <StatusPill tone="bad">{openCount} open</StatusPill>
                ) : (
                  <StatusPill tone="ok">All clear</StatusPill>
                )
              }
            >
              <AttentionList items={data.attention} />
            </AdminSection>
          </div>
        </>
      )}
    </AdminPage>
  );
}
