import { Link } from "react-router";
import { localDateString } from "../domain/dates";
import { RetryBanner } from "../ui/RetryBanner";
import {
  cashFlowPath,
  commitmentsPath,
  pacePath,
  parseCashFlow,
  parseCommitments,
  parsePace,
} from "./api";
import { CashFlowCard } from "./CashFlowCard";
import { CommitmentsCard } from "./CommitmentsCard";
import { InstitutionSummaryRow } from "./InstitutionSummaryRow";
import { NetWorthHeader } from "./NetWorthHeader";
import { overviewTotals } from "./overviewTotals";
import { PaceCard } from "./PaceCard";
import { RecentActivity } from "./RecentActivity";
import { useApiData } from "./useApiData";
import { useOverviewData } from "./useOverviewData";

const headingClass = "text-body font-semibold text-ink-primary";

/** The home page: net worth, the insight cards, the bank connections and recent activity. */
export function OverviewPage() {
  const data = useOverviewData();
  const cashFlow = useApiData(cashFlowPath, parseCashFlow);
  const commitments = useApiData(commitmentsPath, parseCommitments);
  const pace = useApiData(pacePath, parsePace);

  if (data.pageError !== null) {
    return <p className="text-body text-negative">error: {data.pageError}</p>;
  }
  const totals = overviewTotals(data.items, data.groups, data.manualError === null);
  return (
    <div className="mx-auto flex w-full max-w-[64rem] flex-col gap-6">
      {data.manualError !== null && (
        <RetryBanner
          what="manual accounts"
          error={`Net worth below doesn't include them. ${data.manualError}`}
          onRetry={data.retryManual}
        />
      )}
      <div className="grid grid-cols-1 gap-y-8 lg:grid-cols-[1.6fr_1fr] lg:gap-x-9">
        <div data-tour="net-worth" className="min-w-0 lg:col-start-1 lg:row-start-1">
          <NetWorthHeader
            netCents={totals.netCents}
            assetCents={totals.assetCents}
            debtCents={totals.debtCents}
            points={data.history?.points ?? []}
            trackingSince={data.history?.trackingSince ?? null}
            range={data.range}
            today={localDateString()}
            loading={data.history === null}
            onRangeChange={data.setRange}
          />
        </div>
        <aside
          data-tour="insights"
          className="flex min-w-0 flex-col gap-5 self-start lg:sticky lg:top-6 lg:col-start-2 lg:row-span-2 lg:row-start-1"
        >
          <CommitmentsCard commitments={commitments.data} error={commitments.error} />
          <hr className="border-border-subtle" />
          <PaceCard pace={pace.data} error={pace.error} />
          <hr className="border-border-subtle" />
          <section aria-labelledby="overview-accounts" className="flex flex-col gap-1">
            <div className="flex items-baseline justify-between">
              <h2 id="overview-accounts" className={headingClass}>
                Accounts
              </h2>
              {data.items.length > 0 && (
                <Link
                  to="/accounts"
                  className="text-meta text-ink-muted transition-opacity hover:opacity-70"
                >
                  View all {totals.accountCount} →
                </Link>
              )}
            </div>
            {data.items.length > 0 ? (
              data.items.map((item) => <InstitutionSummaryRow key={item.id} item={item} />)
            ) : (
              <p className="text-body text-ink-muted">No accounts connected yet.</p>
            )}
          </section>
        </aside>
        <div className="flex min-w-0 flex-col gap-8 lg:col-start-1 lg:row-start-2">
          <CashFlowCard history={cashFlow.data} error={cashFlow.error} />
          <section
            data-tour="activity"
            aria-labelledby="overview-activity"
            className="flex flex-col gap-2"
          >
            <h2 id="overview-activity" className={headingClass}>
              Recent Activity
            </h2>
            <RecentActivity
              rows={data.rows}
              loaded={data.activityLoaded}
              search={data.search}
              shownSearch={data.shownSearch}
              onSearch={data.setSearch}
            />
          </section>
        </div>
      </div>
    </div>
  );
}
