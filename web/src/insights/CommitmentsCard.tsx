import { Link } from "react-router";
import { formatMoney } from "../domain/money";
import { shortDate } from "../ui/chartMath";
import { monoLabelClass } from "../ui/classes";
import { CardError, CardPlaceholder } from "./CardStates";
import { commitmentsView } from "./commitments";
import type { Commitments } from "./types";

const placeholderHeight = 220;
const billsListed = 3;
const windowDays = 14;
const noBillsLine = `No recurring bills due in the next ${windowDays} days`;
const linkHover = "transition-opacity hover:opacity-70";

/** The cash left after the recurring bills of the next two weeks. */
export function CommitmentsCard({
  commitments,
  error,
}: {
  commitments: Commitments | null;
  error: string | null;
}) {
  if (error) return <CardError subject="commitments" />;
  if (!commitments) return <CardPlaceholder height={placeholderHeight} />;

  const view = commitmentsView(commitments);
  if (view.kind === "empty") {
    return (
      <section aria-label="Commitments" className="flex flex-col gap-1">
        <p className={`${monoLabelClass} text-ink-secondary`}>Available cash</p>
        <p className="text-meta text-ink-secondary">{noBillsLine}</p>
      </section>
    );
  }

  const { bills, lowest } = commitments;
  const rest = bills.length - billsListed;
  return (
    <section aria-label="Commitments" className="flex flex-col gap-2">
      <div className="flex items-baseline justify-between gap-3">
        <p className={`${monoLabelClass} text-ink-secondary`}>{view.label}</p>
        <Link to="/recurring" className={`text-label text-ink-muted ${linkHover}`}>
          {windowDays} days →
        </Link>
      </div>
      <p
        className={`text-heading font-semibold tabular-nums ${
          view.amountCents < 0 ? "text-negative" : "text-ink-primary"
        }`}
      >
        {formatMoney(view.amountCents)}
      </p>
      <p className="text-meta text-ink-secondary">
        {view.hasBills
          ? `${formatMoney(commitments.availableCents)} available · ${formatMoney(
              commitments.dueCents,
            )} due by ${shortDate(commitments.windowEnd)}`
          : noBillsLine}
      </p>
      <div
        data-testid="commitments-gauge"
        className="flex h-1.5 w-full overflow-hidden rounded-full"
      >
        {view.hasBills && (
          <div
            data-testid="committed-segment"
            className={view.segmentTone === "negative" ? "bg-negative/70" : "bg-accent/70"}
            style={{ width: `${view.segmentPercent}%` }}
          />
        )}
        <div className="flex-1 bg-positive/45" />
      </div>
      {view.hasBills && (
        <div className="flex justify-between text-caption">
          {view.committedPercent === null ? (
            <span className="text-negative">No available cash</span>
          ) : (
            <span className="text-accent">Committed {view.committedPercent}%</span>
          )}
          <span className="text-positive">Free</span>
        </div>
      )}
      {lowest && (
        <Link
          to="/recurring"
          className={`flex justify-between text-meta text-ink-secondary ${linkHover}`}
        >
          <span>Lowest in 30 days</span>
          <span className="tabular-nums">
            <span className={lowest.balanceCents < 0 ? "text-negative" : ""}>
              {formatMoney(lowest.balanceCents)}
            </span>
            {` · ${shortDate(lowest.date)}`}
          </span>
        </Link>
      )}
      {view.hasBills && (
        <ul className="flex flex-col gap-1 text-meta">
          {bills.slice(0, billsListed).map((bill) => (
            <li key={`${bill.streamId}-${bill.date}`} className="flex items-center gap-2">
              <span className="w-12 shrink-0 text-ink-muted">{shortDate(bill.date)}</span>
              <span className="min-w-0 flex-1 truncate text-ink-primary">{bill.label}</span>
              <span className="tabular-nums text-ink-secondary">{formatMoney(bill.cents)}</span>
            </li>
          ))}
        </ul>
      )}
      {view.hasBills && rest > 0 && (
        <Link to="/recurring" className={`text-label text-ink-muted ${linkHover}`}>
          {rest} more · view all →
        </Link>
      )}
    </section>
  );
}
