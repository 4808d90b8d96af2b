import { useCallback, useRef, useState } from "react";
import { Link } from "react-router";
import { dangerButtonClass, secondaryButtonClass } from "../ui/classes";
import { useHeldPlace } from "../ui/useHeldPlace";
import { busyFor, useRun } from "../ui/useRun";
import { CopyableValue } from "./CopyButton";
import { DrawerSection } from "./DrawerLayout";
import { ActionRow, DrawerCard, DrawerHeader, FactRow } from "./DrawerParts";
import { RecentAdminActions } from "./RecentAdminActions";
import { RelativeTime } from "./RelativeTime";
import { StatusPill } from "./StatusPill";
import { useAdminData } from "./useAdminData";
import { useConfirmAsk } from "./useConfirmAsk";
import { userActions } from "./userActions";
import { parseAdminUserView, revokeSession, userPath } from "./usersApi";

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
  const gone = useRef(false);
  const { run } = useRun();
  const changed = useCallback(() => {
    if (!gone.current) void reload();
    onChanged();
    setVersion((n) => n + 1);
  }, [reload, onChanged]);
  const { ask, dialog } = useConfirmAsk(changed);
  // A revoked session's row keeps its place until the pointer has left it: the next session's
  // Revoke must not slide under a second press.
  const sessions = useHeldPlace(data?.sessions ?? [], (session) => session.id);

  const act = async (
    key: string,
    action: () => Promise<void>,
    success: string | undefined,
    afterwards: () => void = changed,
  ) => {
    const done = await run(action, success, { busy: busyFor(setBusy, key) });
    if (done.ok) afterwards();
  };

  // The view-as session's token is stored by now: the app starts afresh as that user.
  const restart = () => window.location.assign("/");
  const removed = () => {
    gone.current = true;
    onClose();
  };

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
            {sessions.rows.length === 0 ? (
              <li className="py-1.5 text-body text-ink-muted">No active sessions.</li>
            ) : (
              sessions.rows.map((row) => {
                const session = row.item;
                return (
                  <li
                    key={row.key}
                    {...sessions.placeProps(row)}
                    className="flex items-center justify-between gap-3 py-1.5"
                  >
                    <span className="min-w-0">
                      <span className="block truncate text-body text-ink-primary">
                        {session.userAgent ?? "Unknown device"}
                      </span>
                      <span className="block text-meta text-ink-muted">
                        <span className="font-mono">{session.ipAddress ?? "—"}</span>
                        {" · active "}
                        <RelativeTime iso={session.updatedAt} />
                        {session.impersonatedBy && " · impersonation"}
                      </span>
                    </span>
                    <button
                      type="button"
                      disabled={busy === `session-${session.id}`}
                      onClick={(event) => {
                        sessions.hold(row.key, event);
                        void act(
                          `session-${session.id}`,
                          () => revokeSession(data.id, session.id),
                          "Session revoked.",
                        );
                      }}
                      className={secondaryButtonClass}
                    >
                      Revoke
                    </button>
                  </li>
                );
              })
            )}
          </DrawerSection>
          <RecentAdminActions targetType="USER" targetId={data.id} version={version} />
          <DrawerSection title="Actions">
            {userActions(data, { viewing: restart, removed }).map(
              ({ title, detail, label, icon: Icon, danger, press }) => (
                <ActionRow key={title} title={title} detail={detail}>
                  <button
                    type="button"
                    disabled={"busy" in press ? busy === press.busy : undefined}
                    onClick={() => {
                      if ("ask" in press) ask(press.ask);
                      else void act(press.busy, press.send, press.success, press.afterwards);
                    }}
                    className={
                      danger
                        ? dangerButtonClass
                        : Icon
                          ? `inline-flex items-center gap-1.5 ${secondaryButtonClass}`
                          : secondaryButtonClass
                    }
                  >
                    {Icon && <Icon size={13} aria-hidden="true" />}
                    {label}
                  </button>
                </ActionRow>
              ),
            )}
          </DrawerSection>
          {dialog}
        </>
      )}
    </DrawerCard>
  );
}
