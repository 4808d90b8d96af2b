import { ChevronDown, Plus } from "lucide-react";
import { useState } from "react";
import { detailSummary, type ManualKind } from "../domain/accounts";
import { formatMoney } from "../domain/money";
import { useCanWrite } from "../household/useCanWrite";
import { cardClass } from "../ui/classes";
import { AccountRow, moneyTone } from "./AccountRow";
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
  const canWrite = useCanWrite();
  const [collapsed, setCollapsed] = useState(() => collapsedGroupsStore.read().has(group.kind));
  const bodyId = `manual-${group.kind}-accounts`;
  return (
    <section
      className={`${cardClass} rise`}
      style={{ animationDelay: `${index * 70}ms` }}
      aria-label={group.label}
    >
      <header className="flex items-center gap-3">
        <button
          type="button"
          aria-expanded={!collapsed}
          aria-controls={bodyId}
          onClick={() => setCollapsed(collapsedGroupsStore.toggle(group.kind).has(group.kind))}
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
        >
          <ChevronDown
            aria-hidden="true"
            className={`size-4 shrink-0 text-ink-muted transition-transform ${collapsed ? "-rotate-90" : ""}`}
          />
          <span className="min-w-0">
            <span className="block truncate text-lead font-semibold text-ink-primary">
              {group.label}
            </span>
            <span className="block text-label text-ink-muted">
              {accountCountText(group.accounts.length)}
            </span>
          </span>
        </button>
        <span className={`font-mono text-lead tabular-nums ${moneyTone(group.totalCents)}`}>
          {formatMoney(group.totalCents)}
        </span>
        <button
          type="button"
          aria-label={`Add ${group.label}`}
          title={`Add ${group.label}`}
          disabled={!canWrite}
          onClick={() => onAdd(group.kind)}
          className="grid size-7 place-items-center rounded-md text-ink-secondary transition-colors enabled:hover:bg-surface-sunken enabled:hover:text-ink-primary disabled:opacity-40"
        >
          <Plus aria-hidden="true" className="size-4" />
        </button>
      </header>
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
    </section>
  );
}
