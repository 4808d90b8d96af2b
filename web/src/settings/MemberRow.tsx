import type { ReactNode } from "react";
import { type HouseholdMember, roleLabel } from "../household/household";
import { initials } from "../ui/Avatar";

export const memberPillClass =
  "shrink-0 rounded-full border border-border-subtle px-2 py-0.5 text-caption font-medium text-ink-secondary";

/** One member of the household, with the owner's buttons for them. */
export function MemberRow({
  member,
  you,
  children,
}: {
  member: HouseholdMember;
  you: boolean;
  children?: ReactNode;
}) {
  return (
    <li className="flex flex-wrap items-center gap-3 py-3">
      <span
        aria-hidden="true"
        className="flex size-8 shrink-0 items-center justify-center rounded-full bg-accent-soft text-caption font-semibold text-accent"
      >
        {initials(member.name, member.email)}
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-body font-medium text-ink-primary">
          {member.name}
          {you && <span className="ml-1 text-ink-muted">(you)</span>}
        </p>
        <p className="truncate text-ui text-ink-secondary">{member.email}</p>
      </div>
      <span className={memberPillClass}>{roleLabel[member.role]}</span>
      {children}
    </li>
  );
}
