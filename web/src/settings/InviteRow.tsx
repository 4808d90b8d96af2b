import type { ReactNode } from "react";
import { type HouseholdInvite, inviteSummary } from "../household/household";
import type { PlaceProps } from "../ui/useHeldPlace";
import { memberPillClass } from "./MemberRow";

/** One pending invite, with the owner's "Revoke". */
export function InviteRow({
  invite,
  place,
  children,
}: {
  invite: HouseholdInvite;
  /** Keeps a revoked invite's place while the pointer rests on it. */
  place?: PlaceProps;
  children?: ReactNode;
}) {
  return (
    <li {...place} className="flex flex-wrap items-center gap-3 py-3">
      <span
        aria-hidden="true"
        className="flex size-8 shrink-0 items-center justify-center rounded-full border border-dashed border-border-subtle text-caption text-ink-muted"
      >
        —
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-body font-medium text-ink-primary">{invite.email}</p>
        <p className="truncate text-ui text-ink-secondary">{inviteSummary(invite)}</p>
      </div>
      <span className={memberPillClass}>Pending</span>
      {children}
    </li>
  );
}
