import { RefreshCw } from "lucide-react";
import { useState } from "react";
import { Link } from "react-router";
import { secondaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import { useRun } from "../ui/useRun";
import { adminDate, plural } from "./adminFormats";
import { connectionLabel, connectionTone } from "./adminLabels";
import { CopyableValue } from "./CopyButton";
import { DrawerRow, DrawerSection } from "./DrawerLayout";
import { DrawerCard, DrawerHeader } from "./DrawerParts";
import { RecentAdminActions } from "./RecentAdminActions";
import { RelativeTime } from "./RelativeTime";
import { StatusPill } from "./StatusPill";
import { useAdminData } from "./useAdminData";
import { householdPath, parseAdminHouseholdView, syncHousehold } from "./usersApi";

export function syncedText(queued: number): string {
  return `Queued a sync for ${plural(queued, "bank connection")}.`;
}

export function HouseholdDrawer({
  id,
  onClose,
}: {
  id: string;
  onClose: () => void;
  onChanged: () => void;
}) {
  const path = householdPath(id);
  const { data, error } = useAdminData(path ?? "", parseAdminHouseholdView);
  const { run } = useRun();
  const toast = useToast();
  const [syncing, setSyncing] = useState(false);

  const sync = async () => {
    const done = await run(() => syncHousehold(id), undefined, { busy: setSyncing });
    if (done.ok) toast.success(syncedText(done.value));
  };

  if (!path) {
    return (
      <DrawerCard error="That household ID cannot be opened." loaded={false}>
        {null}
      </DrawerCard>
    );
  }
  return (
    <DrawerCard error={error} loaded={data !== null}>
      {data && (
        <>
          <DrawerHeader title={data.name} onClose={onClose}>
            <span className="inline-flex flex-wrap items-center gap-1">
              Created {adminDate(data.createdAt)} ·{" "}
              <CopyableValue value={data.id} label="household ID" mono />
            </span>
          </DrawerHeader>
          <DrawerSection title="Members">
            {data.memberList.map((member) => (
              <DrawerRow
                key={member.userId}
                left={
                  <Link
                    to={`/admin/users?${new URLSearchParams({ id: member.userId }).toString()}`}
                    className="text-accent hover:underline"
                  >
                    {member.name}
                  </Link>
                }
                right={member.role.toLowerCase()}
              />
            ))}
            {data.pendingInvites.map((invite) => (
              <DrawerRow
                key={invite.id}
                left={invite.email ?? "—"}
                right={`invite pending · expires ${adminDate(invite.expiresAt)}`}
              />
            ))}
          </DrawerSection>
          <DrawerSection title="Bank connections">
            {data.itemList.length === 0 ? (
              <li className="py-1.5 text-body text-ink-muted">No bank connections.</li>
            ) : (
              data.itemList.map((item) => (
                <DrawerRow
                  key={item.id}
                  left={
                    <>
                      {item.institutionName}{" "}
                      <span className="text-meta text-ink-muted">
                        <RelativeTime iso={item.lastSyncedAt} />
                      </span>
                    </>
                  }
                  right={
                    <StatusPill tone={connectionTone(item.status)}>
                      {connectionLabel(item.status)}
                    </StatusPill>
                  }
                />
              ))
            )}
          </DrawerSection>
          <RecentAdminActions targetType="HOUSEHOLD" targetId={data.id} version={0} />
          {data.itemList.length > 0 && (
            <div className="px-4 py-3">
              <button
                type="button"
                disabled={syncing}
                onClick={() => void sync()}
                className={`inline-flex items-center gap-1.5 ${secondaryButtonClass}`}
              >
                <RefreshCw size={13} aria-hidden="true" />
                Sync all banks
              </button>
            </div>
          )}
        </>
      )}
    </DrawerCard>
  );
}
