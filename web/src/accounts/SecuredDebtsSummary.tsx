import { formatApr, formatMoney } from "../domain/money";
import type { ManualAccount } from "./types";

/** The debts under a property or vehicle row, and its equity. */
export function SecuredDebtsSummary({ account }: { account: ManualAccount }) {
  if (account.securedDebts.length === 0) return null;
  return (
    <div className="ml-11 flex flex-col gap-0.5 px-2 pb-2 text-label text-ink-muted">
      {account.securedDebts.map((debt) => (
        <div key={debt.id} className="flex gap-2">
          <span className="flex-1 truncate">{debt.name}</span>
          {debt.interestRateBps !== null && <span>{formatApr(debt.interestRateBps)}</span>}
          <span className="font-mono tabular-nums">
            {debt.currentCents === null ? "No value recorded" : formatMoney(-debt.currentCents)}
          </span>
        </div>
      ))}
      {account.equityCents !== null && (
        <div className="flex gap-2 font-medium text-ink-secondary">
          <span className="flex-1">Equity</span>
          <span
            className={`font-mono tabular-nums ${account.equityCents < 0 ? "text-negative" : ""}`}
          >
            {formatMoney(account.equityCents)}
          </span>
        </div>
      )}
    </div>
  );
}
