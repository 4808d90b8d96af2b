import { Link } from "react-router";
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { budgetFill, budgetPace, cardQuery, topTransactionCount } from "../planning/budgetFigures";
import type { BudgetLine, BudgetMonth } from "../planning/types";
import { cardClass, linkClass } from "../ui/classes";
import { useLoad } from "../ui/useLoad";
import { fetchCardTransactions } from "./api";

interface BudgetCardProps {
  line: BudgetLine;
  month: BudgetMonth;
  onEdit: () => void;
}

function borderClass(over: boolean, ahead: boolean): string {
  if (over) return "border-t-negative";
  if (ahead) return "border-t-warning";
  return "border-t-positive/70";
}

/** One budgeted category: its fill, today's mark, the pace and its top transactions. */
export function BudgetCard({ line, month, onEdit }: BudgetCardProps) {
  const { fill, tick, over, ahead } = budgetFill(line, month);
  const pace = budgetPace(line, month);
  const label = categoryLabel(line.category);
  return (
    <article
      aria-label={label}
      className={`${cardClass} flex flex-col gap-2 border-t-[3px] ${borderClass(over, ahead)}`}
    >
      <div className="flex items-start justify-between gap-2">
        <h3 className="min-w-0 truncate text-body font-medium text-ink-primary">{label}</h3>
        <button
          type="button"
          aria-label={`Edit limit for ${label}`}
          onClick={onEdit}
          className="shrink-0 text-meta text-ink-muted hover:text-ink-primary"
        >
          of {formatMoney(line.limitCents)}
        </button>
      </div>
      <p className="text-heading-lg font-semibold text-ink-primary tabular-nums">
        {formatMoney(line.spentCents)}
      </p>
      <div className="relative h-1.5 rounded-full bg-surface-sunken">
        <div
          data-testid="budget-card-fill"
          className={`h-full rounded-full ${over ? "bg-negative" : "bg-accent"}`}
          style={{ width: `${fill}%` }}
        />
        {tick !== null && (
          <div
            aria-hidden
            className="absolute -top-0.5 h-2.5 w-px bg-ink-primary"
            style={{ left: `${tick}%` }}
          />
        )}
      </div>
      {over ? (
        <p data-testid="budget-card-over" className="text-meta text-negative">
          {formatMoney(-line.remainingCents)} over
        </p>
      ) : (
        pace && (
          <p data-testid="budget-card-pace" className="text-meta text-ink-muted">
            {formatMoney(pace.dailyCents)} a day · heading for{" "}
            <span className={pace.projectedCents > line.limitCents ? "text-negative" : ""}>
              {formatMoney(pace.projectedCents)}
            </span>
          </p>
        )
      )}
      <TopTransactions category={line.category} month={month.month} />
    </article>
  );
}

/** The category's first rows of the month in the transaction list, and the way to all of them. */
function TopTransactions({ category, month }: { category: string | null; month: string }) {
  const query = cardQuery(category, month);
  const { data } = useLoad(() => fetchCardTransactions(query), [query]);
  if (!data) return null;
  if (data.rows.length === 0) {
    return <p className="text-meta text-ink-muted">No transactions yet</p>;
  }
  return (
    <div className="flex flex-col gap-0.5 border-t border-border-hairline pt-2">
      {data.rows.slice(0, topTransactionCount).map((row) => (
        <div key={row.id} className="flex justify-between gap-2 text-meta">
          <span className="min-w-0 truncate text-ink-secondary">{row.label}</span>
          <span className="shrink-0 text-ink-primary tabular-nums">
            {formatMoney(Math.abs(row.amountCents))}
          </span>
        </div>
      ))}
      {data.total > topTransactionCount && (
        <Link
          to={`/transactions?${query}`}
          className={`${linkClass} self-start text-meta text-ink-secondary`}
        >
          View all {data.total}
        </Link>
      )}
    </div>
  );
}
