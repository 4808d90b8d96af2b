import { useCallback, useEffect, useMemo, useState } from "react";
import { Link } from "react-router";
import { buildPayoffPlanAndSchedule } from "../planning/payoff";
import type { PlanDraft } from "../planning/types";
import { linkClass } from "../ui/classes";
import { retryBoxClass } from "../ui/RetryBanner";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { getDebtsOverview, savePlan } from "./api";
import { DebtCard } from "./DebtCard";
import { DebtsSummary } from "./DebtsSummary";
import { PayoffPlanPanel } from "./PayoffPlanPanel";
import {
  applyDraft,
  type DebtsAnswer,
  draftFromOverview,
  reorderedDraft,
  sameDraft,
  toggledMinimumOnly,
} from "./planDraft";

type Loaded = { overview: DebtsAnswer; draft: PlanDraft };

/** What the household owes and the payoff plan it is building. */
export function DebtsPage() {
  const { run } = useRun();
  const load = useLoad(getDebtsOverview, []);
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [saving, setSaving] = useState(false);

  // Every overview that arrives (load, reload after an edit, plan save) starts the draft again.
  const accept = useCallback((overview: DebtsAnswer) => {
    setLoaded({ overview, draft: draftFromOverview(overview) });
  }, []);
  useEffect(() => {
    if (load.data) accept(load.data);
  }, [load.data, accept]);

  const overview = loaded?.overview ?? null;
  const draft = loaded?.draft ?? null;
  const computed = useMemo(() => {
    if (!overview || !draft) return null;
    return buildPayoffPlanAndSchedule(applyDraft(overview.debts, draft), draft, overview.today);
  }, [overview, draft]);

  if (load.error !== null) {
    return (
      <div className="p-6">
        <div role="alert" className={retryBoxClass}>
          {load.error}
        </div>
      </div>
    );
  }
  if (!overview || !draft || !computed) {
    return <p className="p-6 text-ui text-ink-secondary">Loading debts…</p>;
  }

  if (overview.debts.length === 0) {
    return (
      <div className="flex flex-col gap-2 p-6 text-ui text-ink-secondary">
        <p className="text-lead font-medium text-ink-primary">No debt detail yet.</p>
        <p>
          Talvik reads rates and due dates through Plaid’s liabilities product. An institution
          linked before that product was requested must be reconnected once.
        </p>
        <Link to="/accounts" className={`${linkClass} self-start text-accent`}>
          Go to Accounts
        </Link>
      </div>
    );
  }

  const change = (next: (current: PlanDraft) => PlanDraft) =>
    setLoaded((current) => current && { ...current, draft: next(current.draft) });
  const save = async () => {
    const result = await run(() => savePlan(draft), "Payoff plan saved", { busy: setSaving });
    if (!result.ok) return;
    // An answer without the overview says nothing of the stored plan: ask for it again.
    if (result.value) accept(result.value);
    else load.reload();
  };
  const dirty = !sameDraft(draft, draftFromOverview(overview));

  return (
    <div data-tour="debts" className="flex flex-col gap-4 p-6">
      <DebtsSummary overview={overview} />
      <PayoffPlanPanel
        plan={computed.plan}
        schedule={computed.schedule}
        debts={overview.debts}
        today={overview.today}
        draft={draft}
        savedExtra={overview.plan.extraCents}
        dirty={dirty}
        saving={saving}
        onStrategy={(strategy) => change((d) => ({ ...d, strategy }))}
        onExtra={(extraCents) => change((d) => ({ ...d, extraCents }))}
        onReorder={(ids) => change((d) => reorderedDraft(d, ids))}
        onToggleMinimumOnly={(id) => change((d) => toggledMinimumOnly(d, id))}
        onReset={() => accept(overview)}
        onSave={() => void save()}
      />
      <div className="grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3">
        {overview.debts.map((debt) => (
          <DebtCard
            key={debt.accountId}
            debt={debt}
            today={overview.today}
            lane={computed.plan.lanes.find((lane) => lane.accountId === debt.accountId)}
            onEdited={load.reload}
          />
        ))}
      </div>
    </div>
  );
}
