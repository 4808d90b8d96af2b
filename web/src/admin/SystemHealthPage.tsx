import { Link } from "react-router";
import { Select } from "../ui/Select";
import { AdminPage, AdminSection } from "./AdminPage";
import { AdminTable, LoadMore } from "./AdminTable";
import { AuditTargetCell } from "./AuditTargetCell";
import type { AdminColumn } from "./adminColumns";
import { adminDate } from "./adminFormats";
import { auditActionLabel, connectionLabel, connectionTone } from "./adminLabels";
import { auditPath, parseAuditEntry, parseSystemHealth } from "./api";
import { auditActionOptions, auditTargetOptions } from "./audit";
import { RefreshButton } from "./RefreshButton";
import { RelativeTime } from "./RelativeTime";
import { SearchBox } from "./SearchBox";
import { ServicesPanel } from "./ServicesPanel";
import { StatCard } from "./StatCard";
import { StatusPill } from "./StatusPill";
import type { AuditEntry, ConnectionProblem } from "./types";
import { useAdminData, useAdminList } from "./useAdminData";
import { focusSearch, useShortcuts } from "./useShortcuts";
import { useDebouncedUrlParam, useUrlParam } from "./useUrlParams";

// The problems table shares its row with the services panel; the names may wrap so that the
// dates and the status keep their whole width at desktop sizes.
const problemColumns: AdminColumn<ConnectionProblem>[] = [
  {
    header: "Institution",
    cell: (row) => <span className="font-medium whitespace-normal">{row.institutionName}</span>,
  },
  {
    header: "Household",
    cell: (row) => (
      <Link
        to={`/admin/households?${new URLSearchParams({ id: row.householdId }).toString()}`}
        className="whitespace-normal text-accent hover:underline"
      >
        {row.householdName}
      </Link>
    ),
  },
  {
    header: "Status",
    cell: (row) => (
      <StatusPill tone={connectionTone(row.status)}>{connectionLabel(row.status)}</StatusPill>
    ),
  },
  { header: "Since", cell: (row) => adminDate(row.since) },
  { header: "Consent ends", cell: (row) => adminDate(row.consentExpiresAt) },
];

const auditColumns: AdminColumn<AuditEntry>[] = [
  {
    header: "Action",
    cell: (row) => <span className="font-medium">{auditActionLabel(row.action)}</span>,
  },
  { header: "Target", cell: (row) => <AuditTargetCell entry={row} /> },
  { header: "Admin", cell: (row) => row.adminEmail ?? "Removed admin" },
  { header: "When", cell: (row) => <RelativeTime iso={row.createdAt} /> },
];

export function SystemHealthPage() {
  const [action, setAction] = useUrlParam("action");
  const [targetType, setTargetType] = useUrlParam("targetType");
  const [targetId, setTargetId] = useDebouncedUrlParam("targetId");
  const system = useAdminData("/api/admin/system", parseSystemHealth);
  const audit = useAdminList(auditPath({ action, targetType, targetId }), parseAuditEntry);
  useShortcuts({ "/": focusSearch });

  const health = system.data;
  const byStatus = health?.items.byStatus ?? {};
  return (
    <AdminPage
      title="System health"
      error={system.error ?? audit.error}
      actions={<RefreshButton onRefresh={() => Promise.all([system.reload(), audit.reload()])} />}
    >
      {health && (
        <>
          <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
            <StatCard
              label="Bank connections"
              value={health.items.total}
              note={`${byStatus.ACTIVE ?? 0} active`}
              tone="ok"
            />
            <StatCard label="Login required" value={byStatus.LOGIN_REQUIRED ?? 0} />
            <StatCard label="Pending expiration" value={byStatus.PENDING_EXPIRATION ?? 0} />
          </div>
          {/* Three fifths and two, but the problems table never narrower than its content. */}
          <div className="grid grid-cols-1 gap-4 lg:grid-cols-[minmax(min-content,3fr)_minmax(0,2fr)]">
            <div className="min-w-0">
              <AdminSection title="Bank connections with problems">
                <AdminTable
                  columns={problemColumns}
                  rows={health.items.problems}
                  empty="Every bank connection is active."
                />
              </AdminSection>
            </div>
            <div className="min-w-0">
              <ServicesPanel services={health.services} />
            </div>
          </div>
        </>
      )}
      <AdminSection title="Audit log">
        <div className="flex flex-wrap items-center gap-2 border-b border-border-hairline px-4 py-2.5">
          <Select
            label="Action"
            value={action}
            options={auditActionOptions}
            onChange={(value) => setAction(value || null)}
          />
          <Select
            label="Target type"
            value={targetType}
            options={auditTargetOptions}
            onChange={(value) => setTargetType(value || null)}
          />
          <SearchBox value={targetId} onChange={setTargetId} placeholder="Target ID (exact)" />
        </div>
        <AdminTable columns={auditColumns} rows={audit.rows} empty="No admin actions yet." />
        <LoadMore next={audit.next} onLoad={audit.loadMore} />
      </AdminSection>
    </AdminPage>
  );
}
