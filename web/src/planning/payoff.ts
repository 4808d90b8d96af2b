// The debt payoff simulation: month by month, minimums first, then the extra pool down the
// payoff order. The service runs the same rules, so every rounding and tie-break is fixed.
import { addMonths, monthKey } from "../domain/dates";
import { roundHalfUp } from "./rounding";
import { compareKeys, compareText } from "./textOrder";
import type {
  PayoffDebt,
  PayoffLane,
  PayoffMonth,
  PayoffPayment,
  PayoffPlan,
  PayoffSchedule,
  PayoffStrategy,
  PlanDraft,
  PlannedPayment,
  StrategyOutcome,
} from "./types";

export const payoffStrategies = [
  "AVALANCHE",
  "SNOWBALL",
  "CUSTOM",
] as const satisfies readonly PayoffStrategy[];

/** The largest extra a member may enter: one million dollars. */
export const maxExtraCents = 100_000_000;

/** Fifty years: a plan that has not cleared by then never will. */
export const maxPayoffMonths = 600;

export const defaultPlan: PlanDraft = {
  strategy: "AVALANCHE",
  extraCents: 0,
  order: [],
  minimumOnly: [],
};

/** The plan fields the calculations read. */
export type PlanChoice = Pick<PlanDraft, "strategy" | "extraCents">;

/** year × 12 + month − 1 of a YYYY-MM month. */
export function monthIndex(month: string): number {
  return Number(month.slice(0, 4)) * 12 + Number(month.slice(5, 7)) - 1;
}

/** An unknown rate sorts below every known one. */
const rateRank = (debt: PayoffDebt) => debt.effectiveAprBps ?? -1;

const descending = (a: number, b: number) => (a > b ? -1 : a < b ? 1 : 0);
const ascending = (a: number, b: number) => descending(b, a);

const byNameThenId = (a: PayoffDebt, b: PayoffDebt) =>
  compareText(a.name, b.name) || compareText(a.accountId, b.accountId);

const strategyOrder: Record<PayoffStrategy, (a: PayoffDebt, b: PayoffDebt) => number> = {
  AVALANCHE: (a, b) =>
    descending(rateRank(a), rateRank(b)) ||
    descending(a.balanceCents, b.balanceCents) ||
    compareText(a.accountId, b.accountId),
  SNOWBALL: (a, b) =>
    ascending(a.balanceCents, b.balanceCents) ||
    descending(rateRank(a), rateRank(b)) ||
    compareText(a.accountId, b.accountId),
  CUSTOM: (a, b) => {
    if (a.payoffPosition !== null && b.payoffPosition !== null) {
      return ascending(a.payoffPosition, b.payoffPosition) || compareText(a.accountId, b.accountId);
    }
    if (a.payoffPosition !== null) return -1;
    if (b.payoffPosition !== null) return 1;
    return byNameThenId(a, b);
  },
};

/**
 * Debts that take extra (by the strategy), then those kept at their minimum, then those
 * whose minimum is unknown (both by name). Sorts are stable.
 */
export function payoffOrder<T extends PayoffDebt>(
  debts: readonly T[],
  strategy: PayoffStrategy,
): T[] {
  const known = debts.filter((d) => d.minimumPaymentCents !== null);
  const takesExtra = known.filter((d) => !d.minimumOnly).sort(strategyOrder[strategy]);
  const keptAtMinimum = known.filter((d) => d.minimumOnly).sort(byNameThenId);
  const unknown = debts.filter((d) => d.minimumPaymentCents === null).sort(byNameThenId);
  return [...takesExtra, ...keptAtMinimum, ...unknown];
}

/** One month of interest on a balance, in cents. */
export function monthlyInterest(balanceCents: number, aprBps: number | null): number {
  if (aprBps === null || !(balanceCents > 0)) return 0;
  return roundHalfUp((balanceCents * aprBps) / 10_000 / 12);
}

export type PayoffSimulation = {
  lanes: PayoffLane[];
  interestCents: number;
  paidCents: number;
  debtFreeMonth: string | null;
  thisMonth: PlannedPayment[];
  months: PayoffMonth[];
};

type LaneState = {
  debt: PayoffDebt;
  minimum: number;
  balance: number;
  firstInterest: number;
  clearMonth: string | null;
  /** Month number (k) it cleared in; -1 while owing. */
  clearedIn: number;
  focusFrom: string | null;
  boostFrom: string | null;
  /** Grew past the exact-integer range: frozen and never paid off. */
  overflowed: boolean;
  /** This month's figures. */
  paidMinimum: number;
  paidExtra: number;
  charged: number;
  /** The row of every month after the one it cleared in. */
  settledRow: PayoffPayment;
};

const settledPayment = (accountId: string): PayoffPayment => ({
  accountId,
  minimumCents: 0,
  extraCents: 0,
  interestCents: 0,
  balanceAfterCents: 0,
  cleared: true,
});

const owes = (lane: LaneState) => !lane.overflowed && lane.balance > 0;

/**
 * Simulates the debts month by month from the month of `today`, for at most 600 months.
 * With rollover, minimums freed by cleared debts join the extra pool.
 */
export function simulatePayoff(
  debts: readonly PayoffDebt[],
  strategy: PayoffStrategy,
  extraCents: number,
  today: string,
  rollover: boolean,
): PayoffSimulation {
  return runPayoff(debts, strategy, extraCents, today, rollover, true);
}

/** The simulation; without `keepMonths` only month 0 is written out (the plan needs no more). */
function runPayoff(
  debts: readonly PayoffDebt[],
  strategy: PayoffStrategy,
  extraCents: number,
  today: string,
  rollover: boolean,
  keepMonths: boolean,
): PayoffSimulation {
  const startMonth = monthKey(today);
  const ordered = payoffOrder(debts, strategy);
  const simulated: LaneState[] = [];
  for (const debt of ordered) {
    if (debt.minimumPaymentCents === null) continue;
    const balance = Math.max(debt.balanceCents, 0);
    simulated.push({
      debt,
      minimum: debt.minimumPaymentCents,
      balance,
      firstInterest: monthlyInterest(balance, debt.effectiveAprBps),
      clearMonth: balance === 0 ? startMonth : null,
      clearedIn: balance === 0 ? 0 : -1,
      focusFrom: null,
      boostFrom: null,
      overflowed: false,
      paidMinimum: 0,
      paidExtra: 0,
      charged: 0,
      settledRow: settledPayment(debt.accountId),
    });
  }
  const extraLanes = simulated.filter((lane) => !lane.debt.minimumOnly);
  // Balances grow only by interest and payments come out of balances, so keeping the
  // starting total plus all interest within the exact-integer range keeps every balance,
  // month sum and running total there too.
  const startTotal = simulated.reduce((sum, lane) => sum + lane.balance, 0);

  let interestTotal = 0;
  let paidTotal = 0;
  let freedMinimums = 0;
  const months: PayoffMonth[] = [];
  let thisMonth: PlannedPayment[] = simulated.map((lane) => ({
    accountId: lane.debt.accountId,
    minimumCents: 0,
    extraCents: 0,
  }));

  for (let k = 0; k < maxPayoffMonths && simulated.some(owes); k++) {
    const month = addMonths(startMonth, k);
    const boosted = rollover && freedMinimums > 0;
    let pool = extraCents + (rollover ? freedMinimums : 0);
    for (const lane of simulated) {
      lane.paidMinimum = 0;
      lane.paidExtra = 0;
      lane.charged = 0;
    }

    for (const lane of simulated) {
      if (!owes(lane)) continue;
      const interest = monthlyInterest(lane.balance, lane.debt.effectiveAprBps);
      // A debt whose minimum never covers its interest grows without bound; it stops
      // before leaving exact integers (its own balance is part of this sum).
      if (startTotal + interestTotal + interest > Number.MAX_SAFE_INTEGER) {
        lane.overflowed = true;
        continue;
      }
      interestTotal += interest;
      lane.balance += interest;
      lane.charged = interest;
      const pay = Math.min(lane.minimum, lane.balance);
      lane.balance -= pay;
      paidTotal += pay;
      lane.paidMinimum = pay;
      if (rollover) pool += lane.minimum - pay;
      if (lane.balance === 0) {
        lane.clearMonth = month;
        lane.clearedIn = k;
        freedMinimums += lane.minimum;
      }
    }

    for (const lane of extraLanes) {
      if (!(pool > 0)) break;
      if (!owes(lane)) continue;
      const pay = Math.min(pool, lane.balance);
      lane.balance -= pay;
      pool -= pay;
      paidTotal += pay;
      lane.paidExtra = pay;
      lane.focusFrom ??= month;
      if (boosted) lane.boostFrom ??= month;
      if (lane.balance === 0) {
        lane.clearMonth = month;
        lane.clearedIn = k;
        freedMinimums += lane.minimum;
      }
    }

    if (!keepMonths && k > 0) continue;
    const payments: PayoffPayment[] = [];
    let paidCents = 0;
    let interestCents = 0;
    let balanceAfterCents = 0;
    for (const lane of simulated) {
      // A debt cleared in an earlier month reads the same every month after: one shared row.
      const payment =
        lane.clearedIn >= 0 && lane.clearedIn < k
          ? lane.settledRow
          : {
              accountId: lane.debt.accountId,
              minimumCents: lane.paidMinimum,
              extraCents: lane.paidExtra,
              interestCents: lane.charged,
              balanceAfterCents: lane.balance,
              cleared: lane.clearedIn >= 0,
            };
      payments.push(payment);
      paidCents += payment.minimumCents + payment.extraCents;
      interestCents += payment.interestCents;
      balanceAfterCents += payment.balanceAfterCents;
    }
    if (k === 0) {
      thisMonth = payments.map(({ accountId, minimumCents, extraCents: extra }) => ({
        accountId,
        minimumCents,
        extraCents: extra,
      }));
    }
    if (!keepMonths) continue;
    months.push({ month, payments, paidCents, interestCents, balanceAfterCents });
  }

  const stateOf = new Map(simulated.map((lane) => [lane.debt, lane]));
  const positions = new Map(extraLanes.map((lane, i) => [lane.debt, i + 1]));
  const lanes = ordered.map((debt): PayoffLane => {
    const lane = stateOf.get(debt);
    const common = {
      accountId: debt.accountId,
      position: positions.get(debt) ?? null,
      minimumOnly: debt.minimumOnly,
      focusFrom: lane?.focusFrom ?? null,
      boostFrom: lane?.boostFrom ?? null,
    };
    if (lane === undefined) {
      return { ...common, monthlyInterestCents: null, reason: "unknown_minimum", clearMonth: null };
    }
    const monthlyInterestCents = debt.effectiveAprBps === null ? null : lane.firstInterest;
    if (lane.clearMonth === null) {
      return { ...common, monthlyInterestCents, reason: "does_not_clear", clearMonth: null };
    }
    return { ...common, monthlyInterestCents, reason: "clears", clearMonth: lane.clearMonth };
  });

  return {
    lanes,
    interestCents: interestTotal,
    paidCents: paidTotal,
    debtFreeMonth: debtFreeMonthOf(lanes),
    thisMonth,
    months,
  };
}

/** The latest clear month of the simulated lanes; null when one never clears or none ran. */
function debtFreeMonthOf(lanes: readonly PayoffLane[]): string | null {
  const simulated = lanes.filter((lane) => lane.reason !== "unknown_minimum");
  if (simulated.length === 0) return null;
  let latest: string | null = null;
  for (const lane of simulated) {
    if (lane.clearMonth === null) return null;
    if (latest === null || compareKeys(lane.clearMonth, latest) > 0) latest = lane.clearMonth;
  }
  return latest;
}

const outcomeOf = (run: PayoffSimulation): StrategyOutcome => ({
  debtFreeMonth: run.debtFreeMonth,
  interestCents: run.interestCents,
  totalPaidCents: run.paidCents,
});

/** A negative extra (or one that is not a number) counts as none. */
const extraOf = (plan: PlanChoice) => Math.max(plan.extraCents || 0, 0);

/** The plan (extra with rollover) and its minimums-only baseline. */
function planAndBaseline(
  debts: readonly PayoffDebt[],
  plan: PlanChoice,
  today: string,
  keepMonths: boolean,
) {
  return {
    run: runPayoff(debts, plan.strategy, extraOf(plan), today, true, keepMonths),
    baseline: runPayoff(debts, plan.strategy, 0, today, false, keepMonths),
  };
}

export function buildPayoffPlan(
  debts: readonly PayoffDebt[],
  plan: PlanChoice,
  today: string,
): PayoffPlan {
  return planOf(debts, plan, today, planAndBaseline(debts, plan, today, false));
}

export function buildPayoffSchedule(
  debts: readonly PayoffDebt[],
  plan: PlanChoice,
  today: string,
): PayoffSchedule {
  const { run, baseline } = planAndBaseline(debts, plan, today, true);
  return { months: run.months, baseline: baseline.months };
}

/**
 * The plan and its schedule from one simulation of each: what the debts page recomputes on
 * every change to the draft.
 */
export function buildPayoffPlanAndSchedule(
  debts: readonly PayoffDebt[],
  plan: PlanChoice,
  today: string,
): { plan: PayoffPlan; schedule: PayoffSchedule } {
  const runs = planAndBaseline(debts, plan, today, true);
  return {
    plan: planOf(debts, plan, today, runs),
    schedule: { months: runs.run.months, baseline: runs.baseline.months },
  };
}

function planOf(
  debts: readonly PayoffDebt[],
  plan: PlanChoice,
  today: string,
  { run, baseline }: { run: PayoffSimulation; baseline: PayoffSimulation },
): PayoffPlan {
  const extraCents = extraOf(plan);
  const outcome = (strategy: PayoffStrategy) =>
    outcomeOf(
      strategy === plan.strategy ? run : runPayoff(debts, strategy, extraCents, today, true, false),
    );
  const comparison = {
    AVALANCHE: outcome("AVALANCHE"),
    SNOWBALL: outcome("SNOWBALL"),
    CUSTOM: outcome("CUSTOM"),
  } satisfies Record<PayoffStrategy, StrategyOutcome>;
  const planMonth = run.debtFreeMonth;
  const baselineMonth = baseline.debtFreeMonth;
  const bothSet = planMonth !== null && baselineMonth !== null;
  return {
    strategy: plan.strategy,
    extraCents,
    debtFreeMonth: planMonth,
    minimumsOnlyMonth: baselineMonth,
    minimumsOnlyInterestCents: baselineMonth === null ? null : baseline.interestCents,
    monthsSooner: bothSet ? monthIndex(baselineMonth) - monthIndex(planMonth) : null,
    interestAvoidedCents: bothSet ? baseline.interestCents - run.interestCents : null,
    interestCents: run.interestCents,
    totalPaidCents: run.paidCents,
    lanes: run.lanes,
    thisMonth: run.thisMonth,
    comparison,
  };
}
