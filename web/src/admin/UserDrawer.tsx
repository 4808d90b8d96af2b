import { Eye } from "lucide-react";
import { useCallback, useRef, useState } from "react";
import { Link } from "react-router";
import { dangerButtonClass, secondaryButtonClass } from "../ui/classes";
import { busyFor, useRun } from "../ui/useRun";
import {
  markUnverified,
  resendVerification,
  revokeSession,
  type StaffUserAction,
  staffUserAction,
  userPath,
  viewAsUser,
} from "./api";
import { CopyableValue } from "./CopyButton";
import { DrawerSection } from "./DrawerLayout";
import { ActionRow, DrawerCard, DrawerHeader, FactRow } from "./DrawerParts";
import { RecentAdminActions } from "./RecentAdminActions";
import { RelativeTime } from "./RelativeTime";
import { StatusPill } from "./StatusPill";
import { type AdminUserView, parseAdminUserView } from "./types";
import { useAdminData } from "./useAdminData";
import { useConfirmAsk } from "./useConfirmAsk";

const unreadableId = "That user ID cannot be opened.";

export function UserDrawer({
  id,
  onClose,
  onChanged,
}: {
  id: string;
  onClose: () => void;
  onChanged: () => void;
}) {
  const path = userPath(id);
  const { data, error, reload } = useAdminData(path ?? "", parseAdminUserView);
  const [version, setVersion] = useState(0);
  const [busy, setBusy] = useState<string | null>(null);
  const removed = useRef(false);
  const { run } = useRun();
  const changed = useCallback(() => {
    if (!removed.current) void reload();
    onChanged();
    setVersion((n) => n + 1);
  }, [reload, onChanged]);
  const { ask, dialog } = useConfirmAsk(changed);

  const act = async (key: string, action: () => Promise<void>, success: string) => {
    const done = await run(action, success, { busy: busyFor(setBusy, key) });
    if (done.ok) changed();
  };

  const viewAs = async (user: AdminUserView) => {
    const done = await run(() => viewAsUser(user.id), undefined, {
      busy: busyFor(setBusy, "view"),
    });
    // The new session's token is stored by now: the app starts afresh as that user.
    if (done.ok) window.location.assign("/");
  };

  const staffAction = (action: StaffUserAction, user: AdminUserView) => () =>
    staffUserAction(action, user.id);

  if (!path) {
    return (
      <DrawerCard error={unreadableId} loaded={false}>
        {null}
      </DrawerCard>
    );
  }
  return (
    <DrawerCard error={error} loaded={data !== null}>
      {data && (
        <>
          <DrawerHeader title={data.name || data.email} onClose={onClose}>
            {data.email}
          </DrawerHeader>
          <div className="flex flex-wrap gap-1.5 px-4 py-2.5">
            {data.emailVerified ? (
              <StatusPill tone="ok">Verified</StatusPill>
            ) : (
              <StatusPill tone="warn">Unverified</StatusPill>
            )}
            {data.twoFactorEnabled ? (
              <StatusPill tone="ok">2FA on</StatusPill>
            ) : (
              <StatusPill tone="neutral">2FA off</StatusPill>
            )}
            {data.banned && <StatusPill tone="bad">Banned</StatusPill>}
            {data.role === "admin" && <StatusPill tone="info">Admin</StatusPill>}
          </div>
          <dl className="px-4 py-2.5">
            <FactRow label="User ID">
              <CopyableValue value={data.id} label="user ID" mono />
            </FactRow>
            <FactRow label="Joined">
              <RelativeTime iso={data.createdAt} />
            </FactRow>
            <FactRow label="Invite used">
              {data.inviteCode ? (
                <CopyableValue value={data.inviteCode} label="invite code" mono />
              ) : (
                "—"
              )}
            </FactRow>
            <FactRow label="Household">
              {data.household ? (
                <Link
                  to={`/admin/households?${new URLSearchParams({ id: data.household.id }).toString()}`}
                  className="text-accent hover:underline"
                >
                  {data.household.name} · {data.household.role.toLowerCase()}
                </Link>
              ) : (
                "—"
              )}
            </FactRow>
            <FactRow label="Bank connections">
              {data.items.total}
              {data.items.failing > 0 && ` · ${data.items.failing} need attention`}
            </FactRow>
            {data.banned && <FactRow label="Ban reason">{data.banReason ?? "—"}</FactRow>}
          </dl>
          <DrawerSection title="Sessions">
            {data.sessions.length === 0 ? (
              <li className="py-1.5 text-[13px] text-ink-muted">No active sessions.</li>
            ) : (
              data.sessions.map((session) => (
                <li key={session.id} className="flex items-center justify-between gap-3 py-1.5">
                  <span className="min-w-0">
                    <span className="block truncate text-[13px] text-ink-primary">
                      {session.userAgent ?? "Unknown device"}
                    </span>
                    <span className="block text-[12px] text-ink-muted">
                      <span className="font-mono">{session.ipAddress ?? "—"}</span>
                      {" · active "}
                      <RelativeTime iso={session.updatedAt} />
                      {session.impersonatedBy && " · impersonation"}
                    </span>
                  </span>
                  <button
                    type="button"
                    disabled={busy === `session-${session.id}`}
                    onClick={() =>
                      void act(
                        `session-${session.id}`,
                        () => revokeSession(data.id, session.id),
                        "Session revoked.",
                      )
                    }
                    className={secondaryButtonClass}
                  >
                    Revoke
                  </button>
                </li>
              ))
            )}
          </DrawerSection>
          <RecentAdminActions targetType="USER" targetId={data.id} version={version} />
          <DrawerSection title="Actions">
            <ActionRow
              title="View as user"
              detail="Read-only for 15 minutes. Recorded in the audit log."
            >
              <button
                type="button"
                disabled={busy === "view"}
                onClick={() => void viewAs(data)}
                className={`inline-flex items-center gap-1.5 ${secondaryButtonClass}`}
              >
                <Eye size={13} aria-hidden="true" />
                View
              </button>
            </ActionRow>
            {!data.emailVerified && (
              <ActionRow
                title="Resend verification email"
                detail={`Sends a new link to ${data.email}.`}
              >
                <button
                  type="button"
                  disabled={busy === "resend"}
                  onClick={() =>
                    void act(
                      "resend",
                      () => resendVerification(data.id),
                      "Verification email sent.",
                    )
                  }
                  className={secondaryButtonClass}
                >
                  Resend
                </button>
              </ActionRow>
            )}
            <ActionRow title="Revoke all sessions" detail="Signs the user out on every device.">
              <button
                type="button"
                onClick={() =>
                  ask({
                    title: "Sign this user out everywhere?",
                    body: `${data.email} must sign in again on every device.`,
                    confirmLabel: "Revoke all",
                    success: "All sessions revoked.",
                    act: staffAction("revoke-user-sessions", data),
                  })
                }
                className={secondaryButtonClass}
              >
                Revoke all
              </button>
            </ActionRow>
            {data.emailVerified && (
              <ActionRow title="Mark email unverified" detail="Also clears all sessions.">
                <button
                  type="button"
                  onClick={() =>
                    ask({
                      title: "Mark this email unverified?",
                      body: `${data.email} must verify the address again and is signed out.`,
                      confirmLabel: "Unverify",
                      success: "Email marked unverified.",
                      act: () => markUnverified(data.id),
                    })
                  }
                  className={secondaryButtonClass}
                >
                  Unverify
                </button>
              </ActionRow>
            )}
            {data.banned ? (
              <ActionRow title="Unban user" detail="Lets the user sign in again.">
                <button
                  type="button"
                  onClick={() =>
                    ask({
                      title: "Unban this user?",
                      body: `${data.email} can sign in again.`,
                      confirmLabel: "Unban",
                      success: "User unbanned.",
                      act: staffAction("unban-user", data),
                    })
                  }
                  className={secondaryButtonClass}
                >
                  Unban
                </button>
              </ActionRow>
            ) : (
              <ActionRow title="Ban user" detail="Blocks sign-in and ends all sessions.">
                <button
                  type="button"
                  onClick={() =>
                    ask({
                      title: "Ban this user?",
                      body: `${data.email} cannot sign in until you unban them.`,
                      confirmLabel: "Ban",
                      success: "User banned.",
                      act: staffAction("ban-user", data),
                    })
                  }
                  className={secondaryButtonClass}
                >
                  Ban
                </button>
              </ActionRow>
            )}
            <ActionRow
              title="Delete user"
              detail="Removes the account. A sole owner's household is deleted too."
            >
              <button
                type="button"
                onClick={() =>
                  ask({
                    title: "Delete this user?",
                    body: "This cannot be undone. The user and, for a sole owner, the whole household and its data are deleted.",
                    confirmLabel: "Delete",
                    confirmText: data.email,
                    success: "User deleted.",
                    act: async () => {
                      await staffUserAction("remove-user", data.id);
                      removed.current = true;
                      onClose();
                    },
                  })
                }
                className={dangerButtonClass}
              >
                Delete
              </button>
            </ActionRow>
          </DrawerSection>
          {dialog}
        </>
      )}
    </DrawerCard>
  );
}
