import type { ReactNode } from "react";
import { formatMoney } from "../domain/money";
import type { SavingsState } from "../planning/types";
import { cardClass, linkClass, monoLabelClass } from "../ui/classes";
import { poolTrend } from "./savingsText";

interface PoolSummaryProps {
  state: SavingsState;
  onEditPool: () => void;
}

/** The pool: what it holds, where it is heading, and how much of it the goals take. */
export function PoolSummary({ state, onEditPool }: PoolSummaryProps) {
  const observed = state.observedMonthlyCents;
  const trend = poolTrend(observed);
  const inPool = state.accounts.filter((account) => account.inPool).length;
  const falling = observed !== null && observed < 0;
  return (
    <section aria-label="Savings pool" className={`${cardClass} flex flex-col gap-3 p-4`}>
      <dl className="flex flex-wrap items-end gap-8">
        <Figure label="Pooled">
          <span className="text-display-sm font-semibold text-ink-primary tabular-nums">
            {formatMoney(state.poolCents)}
          </span>
        </Figure>
        <Figure label={trend.label}>
          <span className={falling ? "text-negative" : "text-ink-primary"}>{trend.value}</span>
        </Figure>
        <Figure label="Committed">{formatMoney(state.allocatedCents)}</Figure>
        <Figure label="Free">{formatMoney(Math.max(state.unallocatedCents, 0))}</Figure>
        <Figure label="Accounts">
          <button type="button" className={linkClass} onClick={onEditPool}>
            {inPool} of {state.accounts.length}
          </button>
        </Figure>
      </dl>
      {falling && state.goals.some((goal) => !goal.complete) && (
        <p role="status" className="rounded-md bg-warning/10 px-3 py-2 text-ui text-ink-primary">
          Your pool has fallen {formatMoney(-observed)} a month over the last {state.historyDays}{" "}
          days. Nothing below fills while that holds.
        </p>
      )}
    </section>
  );
}

function Figure({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5">
      <dt className={`${monoLabelClass} text-ink-muted`}>{label}</dt>
      <dd className="text-lead text-ink-primary tabular-nums">{children}</dd>
    </div>
  );
}
