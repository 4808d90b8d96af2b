import { Trash2 } from "lucide-react";
import { type ReactNode, useState } from "react";
import { isDebtAccount, signedBalance } from "../domain/accounts";
import { formatMoney } from "../domain/money";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { AccountIcon } from "./AccountIcon";
import { accountTypeLabel, availableLabel, subtypeLabel } from "./accountLabels";
import type { Account } from "./types";

interface AccountRowProps {
  account: Account;
  index: number;
  onSelect?: () => void;
  /** Runs once the member confirmed the delete. */
  onDelete?: () => void;
  subtitle?: string | null;
  /** Shown under the row, such as the debts that secure it. */
  children?: ReactNode;
}

export const moneyTone = (cents: number) => (cents < 0 ? "text-negative" : "text-ink-primary");

/** One account: name, kind and value; a click opens its panel or its details. */
export function AccountRow({
  account,
  index,
  onSelect,
  onDelete,
  subtitle,
  children,
}: AccountRowProps) {
  const [expanded, setExpanded] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const signed = signedBalance(account);
  const mask = account.mask ? ` · ····${account.mask}` : "";
  const details = detailRows(account);

  return (
    <li className="rise" style={{ animationDelay: `${index * 45}ms` }}>
      <div className="flex items-center gap-1">
        <button
          type="button"
          onClick={onSelect ?? (() => setExpanded((was) => !was))}
          {...(onSelect ? {} : { "aria-expanded": expanded })}
          className="flex min-w-0 flex-1 items-center gap-2.5 rounded-md px-2 py-1.5 text-left transition-colors hover:bg-surface-sunken focus-visible:outline-2 focus-visible:outline-accent"
        >
          <AccountIcon account={account} />
          <span className="min-w-0 flex-1">
            <span className="block truncate text-body font-medium text-ink-primary">
              {account.name}
            </span>
            <span className="block truncate text-label text-ink-muted">
              {(subtitle ?? subtypeLabel(account)) + mask}
            </span>
          </span>
          {account.currentCents === null ? (
            <span className="text-meta text-ink-muted">No value recorded</span>
          ) : (
            <span className={`font-mono text-body tabular-nums ${moneyTone(signed)}`}>
              {formatMoney(signed)}
            </span>
          )}
        </button>
        {onDelete && (
          <button
            type="button"
            aria-label={`Delete ${account.name}`}
            title="Delete account"
            onClick={() => setConfirming(true)}
            className="grid size-7 place-items-center rounded-md text-ink-muted transition-colors enabled:hover:bg-surface-sunken enabled:hover:text-negative disabled:opacity-40"
          >
            <Trash2 aria-hidden="true" className="size-3.5" />
          </button>
        )}
      </div>
      {!onSelect && expanded && (
        <dl className="ml-11 grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 px-2 pb-2 text-meta">
          {details.map(([label, value]) => (
            <div key={label} className="contents">
              <dt className="text-ink-muted">{label}</dt>
              <dd className="text-ink-primary">{value}</dd>
            </div>
          ))}
        </dl>
      )}
      {children}
      {confirming && onDelete && (
        <ConfirmDialog
          title={`Delete ${account.name}?`}
          body="This removes the manual account, its value history, and any transactions recorded on it."
          confirmLabel="Delete"
          onConfirm={() => {
            setConfirming(false);
            onDelete();
          }}
          onCancel={() => setConfirming(false)}
        />
      )}
    </li>
  );
}

/** The expanded details of a bank account. */
export function detailRows(account: Account): [string, string][] {
  const rows: [string, string][] = [["Type", accountTypeLabel(account)]];
  if (account.availableCents !== null) {
    rows.push([availableLabel(account), formatMoney(account.availableCents)]);
    if (!isDebtAccount(account)) {
      const hold = signedBalance(account) - account.availableCents;
      if (hold !== 0) rows.push(["Pending Hold", formatMoney(hold)]);
    }
  }
  if (account.mask) rows.push(["Account Number", `····${account.mask}`]);
  return rows;
}
