import { memo, useState } from "react";
import { formatMoney, rateText } from "../domain/money";
import type { Debt, PayoffLane } from "../planning/types";
import { cardClass, fieldLabelClass, secondaryButtonClass } from "../ui/classes";
import { DebtEditForm } from "./DebtEditForm";
import { dueDateLabel, planStatusLabel, rateRows } from "./debtCardText";

interface DebtCardProps {
  debt: Debt;
  today: string;
  lane: PayoffLane | undefined;
  onEdited: () => void;
}

const statusOf = (lane: PayoffLane | undefined) => (lane ? planStatusLabel(lane) : null);

/**
 * One debt: balance, rates or paydown, minimum and due date, and where the plan leaves it.
 * Every draft change brings a new plan, yet it rarely moves one debt's status: a card draws
 * again only when what it shows changes.
 */
export const DebtCard = memo(
  DebtCardContent,
  (before, after) =>
    before.debt === after.debt &&
    before.today === after.today &&
    before.onEdited === after.onEdited &&
    statusOf(before.lane) === statusOf(after.lane),
);

function DebtCardContent({ debt, today, lane, onEdited }: DebtCardProps) {
  const [editing, setEditing] = useState(false);
  const overdue = debt.isOverdue;
  return (
    <article
      aria-label={debt.name}
      className={`${cardClass} flex flex-col gap-3 border-t-2 ${overdue ? "border-t-negative" : "border-t-accent/60"}`}
    >
      {editing ? (
        <DebtEditForm
          debt={debt}
          onCancel={() => setEditing(false)}
          onSaved={() => {
            setEditing(false);
            onEdited();
          }}
        />
      ) : (
        <>
          <div>
            <div className="flex items-baseline justify-between gap-2">
              <h3 className="truncate text-body font-semibold text-ink-primary">{debt.name}</h3>
              {overdue ? (
                <span className="text-meta font-medium text-negative">Overdue</span>
              ) : (
                <span className="text-meta tabular-nums text-ink-secondary">
                  {rateText(debt.effectiveAprBps)}
                </span>
              )}
            </div>
            <div className="font-display text-heading-lg font-semibold tabular-nums text-ink-primary">
              {formatMoney(debt.balanceCents)}
            </div>
            <div className="text-label text-ink-secondary">
              {debt.annualInterestCents === null
                ? "Interest cost unknown"
                : `${formatMoney(debt.annualInterestCents)} a year in interest`}
            </div>
          </div>
          {debt.originationPrincipalCents === null ? (
            <RatesBlock debt={debt} />
          ) : (
            debt.paydownPercent !== null && (
              <div className="flex flex-col gap-1.5 text-meta">
                <span className={fieldLabelClass}>Payoff · {Math.round(debt.paydownPercent)}%</span>
                <div className="h-1.5 overflow-hidden rounded-full bg-surface-sunken">
                  <div
                    data-testid="debt-card-paydown"
                    className="h-full bg-accent"
                    style={{ width: `${debt.paydownPercent}%` }}
                  />
                </div>
                <div className="flex justify-between text-ink-secondary">
                  <span>
                    Borrowed{" "}
                    <span className="tabular-nums text-ink-primary">
                      {formatMoney(debt.originationPrincipalCents)}
                    </span>
                  </span>
                  <span>
                    Clear by{" "}
                    <span className="text-ink-primary">
                      {dueDateLabel(debt.expectedPayoffDate, today)}
                    </span>
                  </span>
                </div>
              </div>
            )
          )}
          <dl className="grid grid-cols-3 gap-2 border-t border-border-hairline pt-2.5 text-meta">
            <div>
              <dt className={fieldLabelClass}>Minimum</dt>
              <dd className="tabular-nums">
                {debt.minimumPaymentCents === null ? "—" : formatMoney(debt.minimumPaymentCents)}
              </dd>
            </div>
            <div>
              <dt className={fieldLabelClass}>{overdue ? "Was due" : "Next due"}</dt>
              <dd className={overdue ? "text-negative" : ""}>
                {dueDateLabel(debt.nextDueDate, today)}
              </dd>
            </div>
            {lane && (
              <div>
                <dt className={fieldLabelClass}>In plan</dt>
                <dd>{statusOf(lane)}</dd>
              </div>
            )}
          </dl>
          {debt.editable && (
            <button
              type="button"
              data-testid="debt-card-edit"
              onClick={() => setEditing(true)}
              className={`${secondaryButtonClass} self-start`}
            >
              Edit
            </button>
          )}
        </>
      )}
    </article>
  );
}

function RatesBlock({ debt }: { debt: Debt }) {
  const rows = rateRows(debt);
  if (rows.length === 0) {
    return <p className="text-meta text-ink-muted">No rate reported</p>;
  }
  if (rows.length === 1) return null;
  const withBalance = rows.filter((row) => (row.balanceCents ?? 0) > 0);
  const sum = withBalance.reduce((total, row) => total + (row.balanceCents ?? 0), 0);
  return (
    <div className="flex flex-col gap-1.5 text-meta">
      <span className={fieldLabelClass}>Rates</span>
      {withBalance.length >= 2 && (
        <div className="flex h-1.5 overflow-hidden rounded-full bg-surface-sunken">
          {withBalance.map((row, i) => (
            <span
              // Two segments may share a type; their place in the list tells them apart.
              // biome-ignore lint/suspicious/noArrayIndexKey: fixed list from one answer
              key={i}
              data-testid="debt-card-rate-slice"
              className="h-full bg-accent"
              style={{
                width: `${((row.balanceCents ?? 0) / sum) * 100}%`,
                opacity: 1 - (0.6 * i) / Math.max(withBalance.length - 1, 1),
              }}
            />
          ))}
        </div>
      )}
      {rows.map((row, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: fixed list from one answer
        <div key={i} className="flex justify-between">
          <span className="text-ink-secondary">{row.label}</span>
          <span className="tabular-nums">{rateText(row.aprBps)}</span>
        </div>
      ))}
    </div>
  );
}
