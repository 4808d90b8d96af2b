import { Link, RefreshCw } from "lucide-react";
import { type ReactNode, useState } from "react";
import { splitAssetsDebts, sumBalances } from "../domain/accounts";
import { syncAge } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { writes } from "../household/markers";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { AccountGroupCard } from "./AccountGroupCard";
import { AccountRow } from "./AccountRow";
import { accountCountText } from "./accountsSummary";
import { InstitutionActionsMenu } from "./InstitutionActionsMenu";
import { ItemStatusIcon } from "./ItemStatusIcon";
import { itemAction, itemStatusLabel, itemStatusTextClass, itemStatusTone } from "./itemStatus";
import type { PlaidItem } from "./types";

interface InstitutionCardProps {
  item: PlaidItem;
  index: number;
  syncing: boolean;
  relinking: boolean;
  disabled: boolean;
  collapsed: boolean;
  onToggle: () => void;
  onSync: () => void;
  onRelink: () => void;
  onAddAccounts: () => void;
  onDisconnect: () => void;
  onResync: () => void;
}

type Question = "resync" | "disconnect";

const pillClass =
  "inline-flex h-7 items-center gap-1.5 rounded-full px-3 text-meta font-medium text-surface transition-opacity enabled:hover:opacity-90 disabled:opacity-50";
const syncButtonClass =
  "inline-flex h-7 items-center gap-1.5 rounded-md border border-border-subtle px-2.5 text-meta text-ink-secondary transition-colors enabled:hover:bg-surface-sunken enabled:hover:text-ink-primary disabled:opacity-50";

/** One bank connection: its state, total, actions and accounts. */
export function InstitutionCard(props: InstitutionCardProps) {
  const { item, index, disabled, collapsed } = props;
  const [question, setQuestion] = useState<Question | null>(null);
  const tone = itemStatusTone(item);
  const total = sumBalances(item.accounts);
  const { assets, debts } = splitAssetsDebts(item.accounts);
  const bodyId = `institution-${index}-accounts`;

  const rows = (accounts: typeof assets, from: number) =>
    accounts.map((account, i) => (
      <AccountRow key={account.id} account={account} index={from + i} />
    ));

  return (
    <AccountGroupCard
      title={item.institutionName}
      subtitle={
        <>
          <ItemStatusIcon item={item} />
          <span className={itemStatusTextClass(tone)}>{itemStatusLabel(item, Date.now())}</span>
          <span aria-hidden="true">·</span>
          <span>{accountCountText(item.accountCount)}</span>
          <span aria-hidden="true">·</span>
          <span title={item.lastSyncedAt ?? undefined}>{syncAge(item.lastSyncedAt)}</span>
        </>
      }
      subtitleRow
      index={index}
      totalCents={total}
      collapsed={collapsed}
      onToggle={props.onToggle}
      bodyId={bodyId}
      actions={
        <>
          <StatusButton {...props} />
          <InstitutionActionsMenu
            disabled={disabled}
            onResync={() => setQuestion("resync")}
            onDisconnect={() => setQuestion("disconnect")}
          />
        </>
      }
      wrapHeader
    >
      {!collapsed && (
        <div id={bodyId} className="mt-2">
          {assets.length > 0 && debts.length > 0 ? (
            <>
              <SubHeader label="Assets" cents={sumBalances(assets)} />
              <ul>{rows(assets, 0)}</ul>
              <SubHeader label="Debts" cents={sumBalances(debts)} />
              <ul>{rows(debts, assets.length)}</ul>
            </>
          ) : (
            <ul>{rows([...assets, ...debts], 0)}</ul>
          )}
        </div>
      )}
      {question === "resync" && (
        <ConfirmDialog
          title={`Resync ${item.institutionName} history?`}
          body="This refetches every transaction from your bank, which takes longer than a normal sync. Your notes, categories and hidden flags are kept."
          confirmLabel="Resync"
          onConfirm={() => {
            setQuestion(null);
            props.onResync();
          }}
          onCancel={() => setQuestion(null)}
        />
      )}
      {question === "disconnect" && (
        <ConfirmDialog
          title={`Disconnect ${item.institutionName}?`}
          body={`Its ${accountCountText(item.accountCount)} and their transactions and balance history will be removed from Talvik.`}
          confirmLabel="Disconnect"
          onConfirm={() => {
            setQuestion(null);
            props.onDisconnect();
          }}
          onCancel={() => setQuestion(null)}
        />
      )}
    </AccountGroupCard>
  );
}

function SubHeader({ label, cents }: { label: string; cents: number }) {
  return (
    <div className="mt-2 flex items-center justify-between px-2 pb-1 font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">
      <span>{label}</span>
      <span className="tabular-nums">{formatMoney(cents)}</span>
    </div>
  );
}

function StatusButton(props: InstitutionCardProps): ReactNode {
  const { item, syncing, relinking, disabled } = props;
  const action = itemAction(item);
  if (action === "reconnect") {
    const colour = itemStatusTone(item) === "error" ? "bg-negative" : "bg-warning";
    return (
      <button
        type="button"
        {...writes}
        disabled={disabled}
        onClick={props.onRelink}
        className={`${pillClass} ${colour}`}
      >
        <Link aria-hidden="true" className={`size-3.5 ${relinking ? "animate-pulse" : ""}`} />
        {relinking ? "Reconnecting…" : "Reconnect"}
      </button>
    );
  }
  if (action === "add-accounts") {
    return (
      <button
        type="button"
        {...writes}
        disabled={disabled}
        onClick={props.onAddAccounts}
        className={syncButtonClass}
      >
        {relinking ? "Adding…" : "Add accounts"}
      </button>
    );
  }
  return (
    <button
      type="button"
      {...writes}
      disabled={disabled}
      onClick={props.onSync}
      className={syncButtonClass}
    >
      <RefreshCw aria-hidden="true" className={`size-3.5 ${syncing ? "animate-spin" : ""}`} />
      {syncing ? "Syncing…" : "Sync Now"}
    </button>
  );
}
