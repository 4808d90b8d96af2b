import { memo } from "react";
import { formatMoney, rateText } from "../domain/money";
import { cardClass, fieldLabelClass } from "../ui/classes";
import { compositionSlices, nextPaymentText } from "./debtCardText";
import type { DebtsAnswer } from "./planDraft";

/**
 * What is owed, what it costs, and how it splits across the debts: the overview alone, so a
 * change to the plan's draft leaves it as drawn.
 */
export const DebtsSummary = memo(function DebtsSummary({ overview }: { overview: DebtsAnswer }) {
  const known = overview.debts.filter((debt) => debt.annualInterestCents !== null);
  const costing = known.reduce((sum, debt) => sum + (debt.annualInterestCents ?? 0), 0);
  const slices = overview.totalCents > 0 ? compositionSlices(overview.debts) : [];
  return (
    <section aria-label="Debts summary" className={`${cardClass} flex flex-col gap-3`}>
      <div className="flex flex-wrap items-end gap-x-8 gap-y-3">
        <div className="flex flex-col gap-0.5">
          <span className={fieldLabelClass}>Owed</span>
          <span className="font-display text-display-lg font-semibold tabular-nums text-ink-primary">
            {formatMoney(overview.totalCents)}
          </span>
        </div>
        <Figure label="Costing">
          {known.length === 0 ? (
            "—"
          ) : (
            <span className="text-negative">{formatMoney(costing)} a year</span>
          )}
        </Figure>
        <Figure label="Average rate">{rateText(overview.weightedAprBps)}</Figure>
        <Figure label="Minimums">
          {overview.monthlyMinimumCents === null
            ? "—"
            : `${formatMoney(overview.monthlyMinimumCents)} a month`}
        </Figure>
        <Figure label="Next payment">{nextPaymentText(overview.nextDue)}</Figure>
      </div>
      {slices.length > 0 && (
        <div className="flex flex-col gap-2">
          <div className="flex h-2 overflow-hidden rounded-full bg-surface-sunken">
            {slices.map((slice, i) => (
              <span
                key={slice.accountId}
                data-testid="debt-composition-slice"
                className="h-full bg-accent"
                style={{
                  width: `${slice.share * 100}%`,
                  opacity: 1 - (0.7 * i) / Math.max(slices.length - 1, 1),
                }}
              />
            ))}
          </div>
          <ul className="flex flex-wrap gap-x-4 gap-y-1 text-label text-ink-secondary">
            {slices.map((slice) => (
              <li key={slice.accountId}>
                {slice.name} <span className="tabular-nums">{slice.percent}%</span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
});

function Figure({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className={fieldLabelClass}>{label}</span>
      <span className="text-lead font-medium tabular-nums text-ink-primary">{children}</span>
    </div>
  );
}
