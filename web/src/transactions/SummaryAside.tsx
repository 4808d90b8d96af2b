import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import type { TransactionSummary } from "../domain/spending";
import { monoLabelClass } from "../ui/classes";

interface SummaryAsideProps {
  summary: TransactionSummary;
  rangeLabel: string;
  uncategorizedOnly: boolean;
  /** A loan account is filtered: its money reads as payments and charges. */
  loanAccount: boolean;
  onToggleUncategorized: () => void;
}

const wording = {
  normal: { net: "Net flow", in: "In", out: "Out" },
  loan: { net: "Balance change", in: "Paid to loan", out: "Interest & charges" },
} as const;

function Figure({
  label,
  cents,
  className = "text-ink-primary",
}: {
  label: string;
  cents: string;
  className?: string;
}) {
  return (
    <div className="flex justify-between text-ui">
      <span className="text-ink-muted">{label}</span>
      <span className={`tabular ${className}`}>{cents}</span>
    </div>
  );
}

/** Totals of the whole filtered set, beside the list. */
export function SummaryAside({
  summary,
  rangeLabel,
  uncategorizedOnly,
  loanAccount,
  onToggleUncategorized,
}: SummaryAsideProps) {
  const words = loanAccount ? wording.loan : wording.normal;
  const largest = summary.topCategories[0]?.cents ?? 0;
  return (
    <aside className="flex flex-col gap-4 lg:sticky lg:top-4 lg:self-start">
      <div className="rounded-lg border border-border-subtle bg-surface-card p-3.5">
        <p className={`${monoLabelClass} text-ink-muted`}>{words.net}</p>
        <p
          className={`tabular text-heading-lg font-semibold ${summary.netCents < 0 ? "text-negative" : "text-ink-primary"}`}
        >
          {formatMoney(summary.netCents)}
        </p>
        <p className={`${monoLabelClass} mt-3 mb-1 text-ink-muted`}>{rangeLabel}</p>
        <Figure label={words.in} cents={formatMoney(summary.inCents)} className="text-positive" />
        <Figure
          label={words.out}
          cents={formatMoney(summary.outCents === 0 ? 0 : -summary.outCents)}
        />
        {summary.transferCents > 0 && (
          <Figure label="Transfers" cents={formatMoney(summary.transferCents)} />
        )}
        <Figure label="Transactions" cents={String(summary.count)} />
      </div>
      {!loanAccount && summary.topCategories.length > 0 && (
        <div className="rounded-lg border border-border-subtle bg-surface-card p-3.5">
          <p className={`${monoLabelClass} mb-2 text-ink-muted`}>Where it went</p>
          <ul className="flex flex-col gap-2">
            {summary.topCategories.map((entry) => (
              <li key={entry.category} className="text-meta">
                <div className="flex justify-between">
                  <span className="truncate text-ink-secondary">
                    {categoryLabel(entry.category)}
                  </span>
                  <span className="tabular text-ink-primary">{formatMoney(entry.cents)}</span>
                </div>
                <div className="mt-1 h-1 rounded-full bg-surface-sunken">
                  <div
                    className="h-full rounded-full bg-accent"
                    style={{ width: `${largest > 0 ? (entry.cents / largest) * 100 : 0}%` }}
                  />
                </div>
              </li>
            ))}
          </ul>
        </div>
      )}
      {!loanAccount && summary.uncategorizedCount > 0 && (
        <button
          type="button"
          aria-pressed={uncategorizedOnly}
          onClick={onToggleUncategorized}
          className="rounded-lg border border-dashed border-border-subtle bg-surface-card p-3.5 text-left hover:border-ink-muted"
        >
          <span className="block text-body font-medium text-ink-primary">
            {summary.uncategorizedCount} uncategorized
          </span>
          <span className="block text-meta text-ink-muted">
            {formatMoney(summary.uncategorizedOutCents)} spent without a category.{" "}
            <span className="text-accent">{uncategorizedOnly ? "Show all ←" : "Review →"}</span>
          </span>
        </button>
      )}
    </aside>
  );
}
