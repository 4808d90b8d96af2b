import { useId, useState } from "react";
import { formatMoney } from "../domain/money";
import type { PoolAccount } from "../planning/types";
import { monoLabelClass } from "../ui/classes";
import { Dialog } from "../ui/Dialog";
import { DialogFooter } from "../ui/DialogFooter";
import { toggleChecked } from "./savingsText";

interface PoolDialogProps {
  accounts: readonly PoolAccount[];
  busy: boolean;
  onSave: (accountIds: string[]) => void;
  onCancel: () => void;
}

/** Which accounts the goals draw from. */
export function PoolDialog({ accounts, busy, onSave, onCancel }: PoolDialogProps) {
  const titleId = useId();
  const [checked, setChecked] = useState(() =>
    accounts.filter((account) => account.inPool).map((account) => account.id),
  );
  const total = accounts
    .filter((account) => checked.includes(account.id))
    .reduce((sum, account) => sum + account.currentCents, 0);
  return (
    <Dialog labelledBy={titleId} backdropTestId="pool-backdrop" onClose={onCancel}>
      <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
        Savings accounts
      </h2>
      <p className="mt-1 text-ui text-ink-muted">Pick the accounts your goals draw from.</p>
      <ul className="scroll-slim mt-4 flex max-h-72 flex-col overflow-y-auto">
        {accounts.map((account) => {
          const detail = [account.subtype, account.mask ? `••${account.mask}` : null]
            .filter(Boolean)
            .join(" · ");
          return (
            <li key={account.id}>
              <label className="flex items-center gap-3 rounded-md px-2 py-2 hover:bg-surface-sunken">
                <input
                  type="checkbox"
                  checked={checked.includes(account.id)}
                  onChange={() => setChecked((ids) => toggleChecked(ids, account.id))}
                />
                <span className="min-w-0 flex-1">
                  <span className="block truncate text-body text-ink-primary">{account.name}</span>
                  {detail && <span className="block text-label text-ink-muted">{detail}</span>}
                </span>
                <span className="text-ui text-ink-secondary tabular-nums">
                  {formatMoney(account.currentCents)}
                </span>
              </label>
            </li>
          );
        })}
      </ul>
      <div className="mt-3 flex items-center justify-between border-t border-border-hairline pt-3">
        <span className={`${monoLabelClass} text-ink-muted`}>Pool total</span>
        <span className="text-lead font-semibold text-ink-primary tabular-nums">
          {formatMoney(total)}
        </span>
      </div>
      <DialogFooter
        className="mt-4"
        onCancel={onCancel}
        onSave={() => onSave(checked)}
        saveDisabled={busy}
      />
    </Dialog>
  );
}
