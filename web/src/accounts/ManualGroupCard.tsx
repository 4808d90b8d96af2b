import { Plus } from "lucide-react";
import { useState } from "react";
import { detailSummary, type ManualKind } from "../domain/accounts";
import { AccountGroupCard } from "./AccountGroupCard";
import { AccountRow } from "./AccountRow";
import { accountCountText } from "./accountsSummary";
import { collapsedGroupsStore } from "./collapsedGroupsStore";
import { manualAccountShape } from "./debtCandidates";
import { SecuredDebtsSummary } from "./SecuredDebtsSummary";
import type { ManualGroup } from "./types";

interface ManualGroupCardProps {
  group: ManualGroup;
  index: number;
  onAdd: (kind: ManualKind) => void;
  onSelect: (accountId: string) => void;
  onDelete?: (accountId: string) => void;
}

/** The manual accounts of one kind. */
export function ManualGroupCard({ group, index, onAdd, onSelect, onDelete }: ManualGroupCardProps) {
  const [collapsed, setCollapsed] = useState(() => collapsedGroupsStore.read().has(group.kind));
  const bodyId = `manual-${group.kind}-accounts`;
  return (
    <AccountGroupCard
      title={group.label}
      subtitle={accountCountText(group.accounts.length)}
      index={index}
      totalCents={group.totalCents}
      collapsed={collapsed}
      onToggle={() => setCollapsed(collapsedGroupsStore.toggle(group.kind).has(group.kind))}
      bodyId={bodyId}
      actions={
        <button
          type="button"
          aria-label={`Add ${group.label}`}
          title={`Add ${group.label}`}
          onClick={() => onAdd(group.kind)}
          className="grid size-7 place-items-center rounded-md text-ink-secondary transition-colors enabled:hover:bg-surface-sunken enabled:hover:text-ink-primary disabled:opacity-40"
        >
          <Plus aria-hidden="true" className="size-4" />
        </button>
      }
    >
      {!collapsed && (
        <ul id={bodyId} className="mt-2">
          {group.accounts.map((account, i) => (
            <AccountRow
              key={account.id}
              account={manualAccountShape(account)}
              index={i}
              subtitle={detailSummary(account.kind, account.details)}
              onSelect={() => onSelect(account.id)}
              {...(onDelete ? { onDelete: () => onDelete(account.id) } : {})}
            >
              <SecuredDebtsSummary account={account} />
            </AccountRow>
          ))}
        </ul>
      )}
    </AccountGroupCard>
  );
}
