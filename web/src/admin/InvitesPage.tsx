import { Ban, Plus, RotateCw } from "lucide-react";
import { useState } from "react";
import { primaryButtonClass } from "../ui/classes";
import { busyFor, useRun } from "../ui/useRun";
import { AdminPage, adminCardClass } from "./AdminPage";
import { AdminTable, LoadMore, PersonCell } from "./AdminTable";
import { AdminTabs } from "./AdminTabs";
import type { AdminColumn } from "./adminColumns";
import { sumCounts } from "./adminFormats";
import {
  type InviteStatus,
  inviteStatuses,
  inviteStatusLabels,
  inviteStatusTones,
} from "./adminLabels";
import { CopyableValue, CopyButton } from "./CopyButton";
import { DrawerLayout } from "./DrawerLayout";
import { inviteExpiryText, inviteLink, inviteTypeText } from "./invites";
import { invitesPath, parseInvite, resendInvite, revokeInvite } from "./invitesApi";
import { NewInviteForm } from "./NewInviteForm";
import { RelativeTime } from "./RelativeTime";
import { SearchBox } from "./SearchBox";
import { StatusPill } from "./StatusPill";
import type { AdminInvite } from "./types";
import { useAdminList } from "./useAdminData";
import { useConfirmAsk } from "./useConfirmAsk";
import { focusSearch, useShortcuts } from "./useShortcuts";
import { useDebouncedUrlParam, useUrlParam } from "./useUrlParams";

const rowButtonClass =
  "inline-flex size-6 shrink-0 items-center justify-center rounded text-ink-muted hover:bg-surface-sunken hover:text-ink-primary disabled:opacity-40";

function isInviteStatus(status: string): status is InviteStatus {
  return (inviteStatuses as readonly string[]).includes(status);
}

export function InvitesPage() {
  const [status, setStatus] = useUrlParam("status");
  const [query, setQuery] = useDebouncedUrlParam("q");
  const [formOpen, setFormOpen] = useUrlParam("new");
  const list = useAdminList(invitesPath({ status, q: query }), parseInvite);
  const { run } = useRun();
  const [busyId, setBusyId] = useState<string | null>(null);
  const { ask, dialog } = useConfirmAsk(() => void list.reload());

  useShortcuts({ "/": focusSearch, Escape: () => setFormOpen(null) });

  const resend = async (invite: AdminInvite) => {
    const done = await run(() => resendInvite(invite.id), `Invite sent again to ${invite.email}.`, {
      busy: busyFor(setBusyId, invite.id),
    });
    if (done.ok) void list.reload();
  };

  const columns: AdminColumn<AdminInvite>[] = [
    { header: "Invitee", cell: (row) => <PersonCell name={row.usedBy} email={row.email} /> },
    {
      header: "Code",
      cell: (row) => <CopyableValue value={row.code} label="invite code" mono />,
    },
    { header: "Type", cell: inviteTypeText },
    { header: "Sent by", cell: (row) => row.invitedBy ?? "CLI" },
    { header: "Created", cell: (row) => <RelativeTime iso={row.createdAt} /> },
    { header: "Expires / used", cell: inviteExpiryText },
    {
      header: "Status",
      cell: (row) =>
        isInviteStatus(row.status) ? (
          <StatusPill tone={inviteStatusTones[row.status]}>
            {inviteStatusLabels[row.status]}
          </StatusPill>
        ) : (
          <StatusPill tone="neutral">{row.status}</StatusPill>
        ),
    },
    {
      header: "",
      align: "right",
      cell: (row) => (
        <span className="inline-flex items-center justify-end gap-0.5">
          <CopyButton value={inviteLink(row.code)} label="invite link" />
          {row.status === "pending" && row.kind === "signup" && (
            <button
              type="button"
              aria-label="Resend invite"
              title="Resend invite"
              disabled={busyId === row.id}
              onClick={() => void resend(row)}
              className={rowButtonClass}
            >
              <RotateCw size={13} aria-hidden="true" />
            </button>
          )}
          {row.status === "pending" && (
            <button
              type="button"
              aria-label="Revoke invite"
              title="Revoke invite"
              onClick={() =>
                ask({
                  title: "Revoke this invite?",
                  body: `The code ${row.code} stops working at once.`,
                  confirmLabel: "Revoke",
                  success: "Invite revoked.",
                  act: () => revokeInvite(row.id),
                })
              }
              className={rowButtonClass}
            >
              <Ban size={13} aria-hidden="true" />
            </button>
          )}
        </span>
      ),
    },
  ];

  const counts = list.data?.counts ?? null;
  const tabs = [
    { value: "", label: "All", count: counts ? sumCounts(counts) : null },
    ...inviteStatuses.map((value) => ({
      value,
      label: inviteStatusLabels[value],
      count: counts?.[value] ?? null,
    })),
  ];

  return (
    <AdminPage
      title="Invites"
      subtitle="Invite codes for new accounts and household members."
      error={list.error}
      actions={
        <button
          type="button"
          onClick={() => setFormOpen("1")}
          className={`inline-flex items-center gap-1.5 ${primaryButtonClass}`}
        >
          <Plus size={14} aria-hidden="true" />
          New invite
        </button>
      }
    >
      <DrawerLayout
        size="form"
        main={
          <div className={adminCardClass}>
            <AdminTabs options={tabs} value={status} onChange={setStatus} />
            <div className="flex gap-2 border-b border-border-hairline px-4 py-2.5">
              <SearchBox value={query} onChange={setQuery} placeholder="Search email or code" />
            </div>
            <AdminTable columns={columns} rows={list.rows} empty="No invites match." />
            <LoadMore next={list.next} onLoad={list.loadMore} />
          </div>
        }
        drawer={
          formOpen ? (
            <NewInviteForm
              onSent={() => {
                setFormOpen(null);
                void list.reload();
              }}
              onClose={() => setFormOpen(null)}
            />
          ) : null
        }
      />
      {dialog}
    </AdminPage>
  );
}
