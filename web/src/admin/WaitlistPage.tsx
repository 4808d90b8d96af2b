import { Send, Trash2 } from "lucide-react";
import { useState } from "react";
import { ghostButtonClass, primaryButtonClass, secondaryButtonClass } from "../ui/classes";
import { secondOfPair } from "../ui/pressPair";
import { useToast } from "../ui/toast";
import { useHeldPlace } from "../ui/useHeldPlace";
import { useRun } from "../ui/useRun";
import { AdminPage, adminCardClass } from "./AdminPage";
import { AdminTable, LoadMore } from "./AdminTable";
import { AdminTabs } from "./AdminTabs";
import type { AdminColumn } from "./adminColumns";
import { adminDate } from "./adminFormats";
import { daysText, waitlistBatchSize, waitlistReport } from "./invites";
import {
  inviteFromWaitlist,
  parseOldestWaitingAt,
  parseWaitlistEntry,
  removeFromWaitlist,
  waitlistPath,
} from "./invitesApi";
import { RelativeTime } from "./RelativeTime";
import { SearchBox } from "./SearchBox";
import { StatCard } from "./StatCard";
import { StatusPill } from "./StatusPill";
import type { WaitlistEntry } from "./types";
import { useAdminList } from "./useAdminData";
import { useConfirmAsk } from "./useConfirmAsk";
import { focusSearch, useShortcuts } from "./useShortcuts";
import { useDebouncedUrlParam, useUrlParam } from "./useUrlParams";

export function WaitlistPage() {
  const [status, setStatus] = useUrlParam("status");
  const [query, setQuery] = useDebouncedUrlParam("q");
  const invitedView = status === "invited";
  const list = useAdminList(waitlistPath({ status, q: query }), parseWaitlistEntry);
  // An invited entry leaves the waiting view on the reload; its place stays until the pointer
  // has left it, so the next row's Invite does not slide under a second press.
  const shownRows = useHeldPlace(list.rows, (row) => row.id);
  const [selected, setSelected] = useState<ReadonlySet<string>>(() => new Set());
  const [inviting, setInviting] = useState(false);
  const { run } = useRun();
  const toast = useToast();
  const { ask, dialog } = useConfirmAsk(() => void list.reload());

  useShortcuts({ "/": focusSearch });

  const invite = async (ids: readonly string[]) => {
    if (inviting) return;
    const done = await run(() => inviteFromWaitlist(ids), undefined, { busy: setInviting });
    if (!done.ok) return;
    setSelected(new Set());
    void list.reload();
    for (const report of waitlistReport(done.value)) {
      if (report.tone === "success") toast.success(report.text);
      else toast.error(report.text);
    }
  };

  const toggle = (id: string) =>
    setSelected((was) => {
      const next = new Set(was);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  // An entry that is gone must not stay selected: "Invite n" would post its id.
  const unselect = (id: string) =>
    setSelected((was) => {
      if (!was.has(id)) return was;
      const next = new Set(was);
      next.delete(id);
      return next;
    });

  const counts = list.data?.counts ?? null;
  const oldest = parseOldestWaitingAt(list.data?.fields);
  const shown = (value: number | undefined) => (value === undefined ? "—" : value);

  const emailColumn: AdminColumn<WaitlistEntry> = {
    header: "Email",
    cell: (row) =>
      invitedView ? (
        row.email
      ) : (
        <label className="inline-flex items-center gap-2">
          <input
            type="checkbox"
            aria-label={`Select ${row.email}`}
            checked={selected.has(row.id)}
            onChange={() => toggle(row.id)}
          />
          <span>{row.email}</span>
        </label>
      ),
  };
  const columns: AdminColumn<WaitlistEntry>[] = invitedView
    ? [
        emailColumn,
        { header: "Joined", cell: (row) => <RelativeTime iso={row.createdAt} /> },
        { header: "Invited", cell: (row) => <RelativeTime iso={row.invitedAt} /> },
        {
          header: "Signed up",
          cell: (row) =>
            row.signedUp ? (
              <StatusPill tone="ok">Yes</StatusPill>
            ) : (
              <StatusPill tone="neutral">Not yet</StatusPill>
            ),
        },
      ]
    : [
        emailColumn,
        { header: "Joined", cell: (row) => <RelativeTime iso={row.createdAt} /> },
        { header: "Waiting", cell: (row) => daysText(row.createdAt) },
        {
          header: "",
          align: "right",
          cell: (row) => (
            <span className="inline-flex items-center justify-end gap-1">
              <button
                type="button"
                disabled={inviting}
                onClick={(event) => {
                  shownRows.hold(row.id, event);
                  void invite([row.id]);
                }}
                className={secondaryButtonClass}
              >
                Invite
              </button>
              <button
                type="button"
                aria-label={`Remove ${row.email}`}
                title={`Remove ${row.email}`}
                onClick={() =>
                  ask({
                    title: "Remove from the waitlist?",
                    body: `${row.email} will not get an invite.`,
                    confirmLabel: "Remove",
                    success: "Removed from the waitlist.",
                    act: async () => {
                      await removeFromWaitlist(row.id);
                      unselect(row.id);
                    },
                  })
                }
                className="inline-flex size-7 items-center justify-center rounded text-ink-muted hover:bg-surface-sunken hover:text-negative"
              >
                <Trash2 size={14} aria-hidden="true" />
              </button>
            </span>
          ),
        },
      ];

  const batch = list.rows.slice(0, waitlistBatchSize).map((row) => row.id);
  // The service may answer before a double press's second half: by then "Invite next" is enabled
  // again and names the next people, who must not be invited by the same double press. (The
  // selection's Invite goes with the selection it sent.)
  const inviteNext = (event: { detail: number }) => {
    if (!secondOfPair(event)) void invite(batch);
  };

  return (
    <AdminPage
      title="Waitlist"
      subtitle="People who asked for access on the marketing site. Oldest first."
      error={list.error}
      actions={
        !invitedView && list.rows.length > 0 ? (
          <button
            type="button"
            disabled={inviting}
            onClick={inviteNext}
            className={`inline-flex items-center gap-1.5 ${primaryButtonClass}`}
          >
            <Send size={13} aria-hidden="true" />
            Invite next {batch.length}
          </button>
        ) : null
      }
    >
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
        <StatCard label="Waiting" value={shown(counts?.waiting)} />
        <StatCard
          label="Oldest entry"
          value={oldest ? daysText(oldest) : "—"}
          note={oldest ? adminDate(oldest) : undefined}
          tone="warn"
        />
        <StatCard
          label="Invited from waitlist"
          value={shown(counts?.invited)}
          note={counts ? `${counts.signedUp ?? 0} signed up` : undefined}
          tone="ok"
        />
      </div>
      <div className={adminCardClass}>
        <AdminTabs
          options={[
            { value: "", label: "Waiting", count: counts?.waiting ?? null },
            { value: "invited", label: "Invited", count: counts?.invited ?? null },
          ]}
          value={invitedView ? "invited" : ""}
          onChange={(value) => {
            setSelected(new Set());
            setStatus(value);
          }}
        />
        <div className="flex gap-2 border-b border-border-hairline px-4 py-2.5">
          <SearchBox value={query} onChange={setQuery} placeholder="Search email" />
        </div>
        {!invitedView && (list.rows.length > 0 || selected.size > 0) && (
          // The bar's place is kept while nothing is selected: checking a row moves no row.
          <div
            className={`flex h-[3.1875rem] items-center gap-3 overflow-hidden px-4 ${selected.size > 0 ? "bg-ink-primary text-surface" : ""}`}
          >
            {selected.size > 0 && (
              <>
                <span className="shrink-0 text-body font-semibold">{selected.size} selected</span>
                <span className="min-w-0 truncate text-ui opacity-80">
                  Each gets a 7-day signup code by email.
                </span>
                <span className="ml-auto flex shrink-0 gap-2">
                  <button
                    type="button"
                    onClick={() => setSelected(new Set())}
                    className={`${ghostButtonClass} text-surface hover:text-surface`}
                  >
                    Clear
                  </button>
                  <button
                    type="button"
                    disabled={inviting}
                    onClick={() => void invite([...selected])}
                    className={primaryButtonClass}
                  >
                    Invite {selected.size}
                  </button>
                </span>
              </>
            )}
          </div>
        )}
        <AdminTable
          columns={columns}
          rows={shownRows.rows.map((row) => row.item)}
          place={(at) => {
            const row = shownRows.rows[at];
            return row ? shownRows.placeProps(row) : {};
          }}
          empty={invitedView ? "Nobody invited yet." : "Nobody is waiting."}
        />
        <LoadMore next={list.next} onLoad={list.loadMore} />
      </div>
      {dialog}
    </AdminPage>
  );
}
