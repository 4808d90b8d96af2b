import { memo, type ReactNode, useDeferredValue } from "react";
import { formatMoney } from "../domain/money";
import type {
  Debt,
  PayoffPlan,
  PayoffSchedule,
  PayoffStrategy,
  PlanDraft,
} from "../planning/types";
import { cardClass, fieldLabelClass, ghostButtonClass, primaryButtonClass } from "../ui/classes";
import { ExtraPaymentControl } from "./ExtraPaymentControl";
import { monthDetail } from "./monthDetail";
import { debtFreeLabel } from "./monthLabel";
import { PayMonthTable } from "./PayMonthTable";
import { PayoffLanes } from "./PayoffLanes";
import { PayoffScheduleTable } from "./PayoffScheduleTable";
import { StrategyPicker } from "./StrategyPicker";

interface PayoffPlanPanelProps {
  plan: PayoffPlan;
  schedule: PayoffSchedule;
  debts: readonly Debt[];
  today: string;
  draft: PlanDraft;
  savedExtra: number;
  dirty: boolean;
  saving: boolean;
  onStrategy: (strategy: PayoffStrategy) => void;
  onExtra: (cents: number) => void;
  onReorder: (ids: string[]) => void;
  onToggleMinimumOnly: (accountId: string) => void;
  onReset: () => void;
  onSave: () => void;
}

function Fact({
  label,
  children,
  testId,
}: {
  label: string;
  children: ReactNode;
  testId?: string;
}) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className={fieldLabelClass}>{label}</span>
      <span
        data-testid={testId}
        className="text-title-sm font-medium tabular-nums text-ink-primary"
      >
        {children}
      </span>
    </div>
  );
}

// Skips rendering while its (deferred) properties stay the same.
const DeferredScheduleTable = memo(PayoffScheduleTable);

/** The plan the draft gives: strategy and extra, its facts, the timeline, this month and the schedule. */
export function PayoffPlanPanel(props: PayoffPlanPanelProps) {
  const { plan, schedule, debts, today, draft, saving } = props;
  const simulated = plan.thisMonth.length > 0;
  const [firstMonth] = schedule.months;
  // The year-by-year table may catch up a moment after the rest while the extra changes key by
  // key (an arrow key held down); the facts and lanes above always show the current plan.
  const laterPlan = useDeferredValue(plan);
  const laterSchedule = useDeferredValue(schedule);
  const laterExtra = useDeferredValue(draft.extraCents);
  return (
    <section aria-label="Payoff plan" className={`${cardClass} flex flex-col gap-4`}>
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex min-w-[320px] flex-1 flex-col gap-2">
          <span className={fieldLabelClass}>Payoff plan</span>
          <StrategyPicker
            plan={plan}
            value={draft.strategy}
            simulated={simulated}
            disabled={saving}
            onChange={props.onStrategy}
          />
        </div>
        <ExtraPaymentControl
          value={draft.extraCents}
          saved={props.savedExtra}
          disabled={saving}
          onChange={props.onExtra}
        />
      </div>
      <div className="flex flex-wrap items-end gap-x-8 gap-y-3 border-y border-border-hairline py-3">
        <div className="flex flex-col gap-0.5">
          <span className={fieldLabelClass}>Debt-free</span>
          <span className="font-display text-display-sm font-semibold text-ink-primary">
            {debtFreeLabel(plan.debtFreeMonth, simulated)}
          </span>
        </div>
        <Fact label="Minimums only">{debtFreeLabel(plan.minimumsOnlyMonth, simulated)}</Fact>
        <Fact label="Interest avoided" testId="interest-avoided">
          {plan.interestAvoidedCents === null ? "—" : formatMoney(plan.interestAvoidedCents)}
        </Fact>
        <Fact label="Total paid">{formatMoney(plan.totalPaidCents)}</Fact>
        {props.dirty && (
          <div className="ml-auto flex gap-2">
            <button
              type="button"
              disabled={saving}
              onClick={props.onReset}
              className={ghostButtonClass}
            >
              Reset
            </button>
            <button
              type="button"
              disabled={saving}
              onClick={props.onSave}
              className={primaryButtonClass}
            >
              Save plan
            </button>
          </div>
        )}
      </div>
      <PayoffLanes
        plan={plan}
        debts={debts}
        schedule={schedule}
        today={today}
        strategy={draft.strategy}
        disabled={saving}
        onReorder={props.onReorder}
        onToggleMinimumOnly={props.onToggleMinimumOnly}
      />
      {firstMonth && (
        <>
          <PayMonthTable
            detail={monthDetail(firstMonth, null, debts, plan.lanes, draft.extraCents)}
          />
          <DeferredScheduleTable
            schedule={laterSchedule}
            plan={laterPlan}
            debts={debts}
            extraCents={laterExtra}
          />
        </>
      )}
    </section>
  );
}
