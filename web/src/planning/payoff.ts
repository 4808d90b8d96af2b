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
  /** Place among the simulated debts: its column in the month rows. */
  index: number;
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
};

const owes = (lane: LaneState) => !lane.overflowed && lane.balance > 0;

/**
 * What each simulated month paid on each debt, in one flat buffer: the four figures of month k
 * and the i-th debt in payoff order from entry (k × debts + i) × 4 on. A schedule of 600 months
 * over twenty debts would otherwise be 24,000 row objects per draft change, nearly all of them
 * never read.
 */
type PaymentColumns = {
  accountIds: readonly string[];
  figures: Float64Array;
  /** Month number each debt cleared in; -1 for one that never did. */
  clearedIn: Int32Array;
  /** The row of every month after the one a debt cleared in: one shared row per debt. */
  settled: PayoffPayment[];
};

// Where each figure sits among a row's four.
const minimumAt = 0;
const extraAt = 1;
const interestAt = 2;
const balanceAt = 3;

function paymentColumns(lanes: readonly LaneState[], months: number): PaymentColumns {
  return {
    accountIds: lanes.map((lane) => lane.debt.accountId),
    figures: new Float64Array(lanes.length * months * 4),
    clearedIn: new Int32Array(lanes.length),
    settled: [],
  };
}

/** The row of the i-th debt in month k. */
function paymentAt(columns: PaymentColumns, k: number, i: number): PayoffPayment {
  const accountId = columns.accountIds[i] ?? "";
  const clearedIn = columns.clearedIn[i] ?? -1;
  if (clearedIn >= 0 && clearedIn < k) {
    columns.settled[i] ??= {
      accountId,
      minimumCents: 0,
      extraCents: 0,
      interestCents: 0,
      balanceAfterCents: 0,
      cleared: true,
    };
    return columns.settled[i];
  }
  const at = (k * columns.accountIds.length + i) * 4;
  const figures = columns.figures;
  return {
    accountId,
    minimumCents: figures[at + minimumAt] ?? 0,
    extraCents: figures[at + extraAt] ?? 0,
    interestCents: figures[at + interestAt] ?? 0,
    balanceAfterCents: figures[at + balanceAt] ?? 0,
    cleared: clearedIn === k,
  };
}

/** A simulated month; its rows are written out the first time something reads them. */
class SimulatedMonth {
  readonly month: string;
  declare readonly payments: PayoffPayment[];
  readonly paidCents: number;
  readonly interestCents: number;
  readonly balanceAfterCents: number;
  readonly #columns: PaymentColumns;
  readonly #k: number;
  #payments: PayoffPayment[] | null = null;

  // An own, enumerable property like any other month's, so a month compares and copies as a
  // plain one does; one getter shared by every month.
  static readonly #paymentsProperty: PropertyDescriptor = {
    enumerable: true,
    get(this: SimulatedMonth) {
      this.#payments ??= this.#columns.accountIds.map((_, i) =>
        paymentAt(this.#columns, this.#k, i),
      );
      return this.#payments;
    },
  };

  constructor(
    columns: PaymentColumns,
    k: number,
    month: string,
    sums: { paid: number; interest: number; balance: number },
  ) {
    this.#columns = columns;
    this.#k = k;
    this.month = month;
    Object.defineProperty(this, "payments", SimulatedMonth.#paymentsProperty);
    this.paidCents = sums.paid;
    this.interestCents = sums.interest;
    this.balanceAfterCents = sums.balance;
  }

  /** The balance after this month of the debt at `index` of the payments, if it is `accountId`. */
  balanceAt(index: number, accountId: string): number | undefined {
    const columns = this.#columns;
    if (columns.accountIds[index] !== accountId) return undefined;
    // A settled row reads 0, as the figures written after it cleared do.
    return columns.figures[(this.#k * columns.accountIds.length + index) * 4 + balanceAt] ?? 0;
  }
}

/**
 * One debt's balance after a month, read without writing out the month's other rows; `index`
 * is where the debt usually sits in the payments (every month lists the same debts in order).
 */
export function balanceAfterOf(month: PayoffMonth, index: number, accountId: string): number {
  if (month instanceof SimulatedMonth) {
    const balance = month.balanceAt(index, accountId);
    if (balance !== undefined) return balance;
  }
  const payment = month.payments[index];
  if (payment?.accountId === accountId) return payment.balanceAfterCents;
  return month.payments.find((p) => p.accountId === accountId)?.balanceAfterCents ?? 0;
}

/** The months from a start month on; every simulation of one draft change starts alike. */
let monthTexts: { start: string; texts: string[] } = { start: "", texts: [] };
function monthAfter(startMonth: string, k: number): string {
  if (monthTexts.start !== startMonth) monthTexts = { start: startMonth, texts: [] };
  const texts = monthTexts.texts;
  for (let j = texts.length; j <= k; j++) texts.push(addMonths(startMonth, j));
  return texts[k] ?? addMonths(startMonth, k);
}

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
      index: simulated.length,
      minimum: debt.minimumPaymentCents,
      balance,
      firstInterest: monthlyInterest(balance, debt.effectiveAprBps),
      clearMonth: balance === 0 ? startMonth : null,
      clearedIn: balance === 0 ? 0 : -1,
      focusFrom: null,
      boostFrom: null,
      overflowed: false,
    });
  }
  const extraLanes = simulated.filter((lane) => !lane.debt.minimumOnly);
  // Balances grow only by interest and payments come out of balances, so keeping the
  // starting total plus all interest within the exact-integer range keeps every balance,
  // month sum and running total there too.
  const startTotal = simulated.reduce((sum, lane) => sum + lane.balance, 0);

  const n = simulated.length;
  const recorded = keepMonths ? maxPayoffMonths : 1;
  const columns = paymentColumns(simulated, recorded);
  const figures = columns.figures;

  let interestTotal = 0;
  let paidTotal = 0;
  let freedMinimums = 0;
  let k = 0;
  const months: PayoffMonth[] = [];

  for (; k < maxPayoffMonths && simulated.some(owes); k++) {
    const month = monthAfter(startMonth, k);
    const boosted = rollover && freedMinimums > 0;
    let pool = extraCents + (rollover ? freedMinimums : 0);
    // Where this month's rows go; months past the recorded ones are simulated, not kept.
    const row = k < recorded ? k * n * 4 : -1;

    for (let i = 0; i < n; i++) {
      const lane = simulated[i];
      if (!lane || !owes(lane)) continue;
      const interest = monthlyInterest(lane.balance, lane.debt.effectiveAprBps);
      // A debt whose minimum never covers its interest grows without bound; it stops
      // before leaving exact integers (its own balance is part of this sum).
      if (startTotal + interestTotal + interest > Number.MAX_SAFE_INTEGER) {
        lane.overflowed = true;
        continue;
      }
      interestTotal += interest;
      lane.balance += interest;
      const pay = Math.min(lane.minimum, lane.balance);
      lane.balance -= pay;
      paidTotal += pay;
      if (row >= 0) {
        figures[row + i * 4 + interestAt] = interest;
        figures[row + i * 4 + minimumAt] = pay;
      }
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
      if (row >= 0) figures[row + lane.index * 4 + extraAt] = pay;
      lane.focusFrom ??= month;
      if (boosted) lane.boostFrom ??= month;
      if (lane.balance === 0) {
        lane.clearMonth = month;
        lane.clearedIn = k;
        freedMinimums += lane.minimum;
      }
    }

    if (row < 0) continue;
    // The month's sums over its rows, in payoff order; a settled row adds nothing.
    let paid = 0;
    let interest = 0;
    let balance = 0;
    for (let i = 0; i < n; i++) {
      const lane = simulated[i];
      if (!lane) continue;
      const at = row + i * 4;
      figures[at + balanceAt] = lane.balance;
      paid += (figures[at + minimumAt] ?? 0) + (figures[at + extraAt] ?? 0);
      interest += figures[at + interestAt] ?? 0;
      balance += lane.balance;
    }
    if (keepMonths) months.push(new SimulatedMonth(columns, k, month, { paid, interest, balance }));
  }
  // Which rows repeat a cleared debt's settled row is known only now; nothing reads a row before.
  simulated.forEach((lane, i) => {
    columns.clearedIn[i] = lane.clearedIn;
  });
  // Nothing is paid in a month that was never simulated (every balance started at 0).
  const thisMonth: PlannedPayment[] = simulated.map((lane, i) => ({
    accountId: lane.debt.accountId,
    minimumCents: k > 0 ? (figures[i * 4 + minimumAt] ?? 0) : 0,
    extraCents: k > 0 ? (figures[i * 4 + extraAt] ?? 0) : 0,
  }));

  const stateOf = new Map(simulated.map((lane) => [lane.debt, lane]));
  const positions = new Map(extraLanes.map((lane, i) => [lane.debt, i + 1]));
  const lanes = ordered.map((debt): PayoffLane => {
    const lane = stateOf.get(debt);
    const known = lane !== undefined;
    return {
      accountId: debt.accountId,
      position: positions.get(debt) ?? null,
      minimumOnly: debt.minimumOnly,
      focusFrom: lane?.focusFrom ?? null,
      boostFrom: lane?.boostFrom ?? null,
      monthlyInterestCents: known && debt.effectiveAprBps !== null ? lane.firstInterest : null,
      reason: !known ? "unknown_minimum" : lane.clearMonth === null ? "does_not_clear" : "clears",
      clearMonth: lane?.clearMonth ?? null,
    };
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
