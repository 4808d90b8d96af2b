import { formatApr, formatMoney } from "../domain/money";
import { candidateSource, type DebtCandidate } from "./debtCandidates";

interface DebtCandidateDetailsProps {
  candidate: DebtCandidate;
  /** The link picker sets the name in a heavier weight than the wizard's checklist. */
  strongName?: boolean;
}

/** A debt that may secure an asset: name and source, its rate when known, and what is owed. */
export function DebtCandidateDetails({ candidate, strongName = false }: DebtCandidateDetailsProps) {
  const { account } = candidate;
  return (
    <>
      <span className="min-w-0 flex-1">
        <span
          className={`block truncate text-body ${strongName ? "font-medium " : ""}text-ink-primary`}
        >
          {account.name}
        </span>
        <span className="block truncate text-label text-ink-muted">
          {candidateSource(candidate)}
        </span>
      </span>
      {account.interestRateBps !== null && (
        <span className="text-label text-ink-muted">{formatApr(account.interestRateBps)}</span>
      )}
      <span className="font-mono text-ui tabular-nums text-ink-primary">
        {account.currentCents === null ? "No value recorded" : formatMoney(-account.currentCents)}
      </span>
    </>
  );
}
