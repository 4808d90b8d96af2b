// The planning records: the same shape whether the service answers them or the interface
// computes them itself (debt payoff, budget month, commitments, pace, savings, forecast).
import type { DebtKind } from "../domain/accounts";

/* ---------- debts and the payoff plan ---------- */

/** One rate segment of a debt as the bank reports it. */
export type DebtApr = {
  /** "purchase_apr", "balance_transfer_apr", "cash_apr", "penalty_apr", "special" or another code. */
  type: string;
  aprBps: number;
  /** The part of the balance that carries this rate. */
  balanceSubjectToAprCents: number | null;
};

export type DebtOrigin = "PLAID" | "MANUAL";

/** One debt account as the service answers it. */
export type Debt = {
  accountId: string;
  name: string;
  mask: string | null;
  subtype: string | null;
  origin: DebtOrigin;
  kind: DebtKind;
  /** Whether the member may edit the debt's terms. */
  editable: boolean;
  /** The amount owed, positive while something is owed. */
  balanceCents: number;
  aprs: DebtApr[];
  /** A single rate entered by the household. */
  interestRateBps: number | null;
  effectiveAprBps: number | null;
  /** Null when the minimum is unknown. */
  minimumPaymentCents: number | null;
  nextDueDate: string | null;
  isOverdue: boolean;
  lastPaymentCents: number | null;
  lastPaymentDate: string | null;
  originationPrincipalCents: number | null;
  /** Unrounded, 0 to 100. */
  paydownPercent: number | null;
  expectedPayoffDate: string | null;
  annualInterestCents: number | null;
  /** Place in the saved custom order, lower first. */
  payoffPosition: number | null;
  /** Kept at its minimum; never receives extra. */
  minimumOnly: boolean;
};

/** A debt before the overview adds its computed figures. */
export type DebtInput = Omit<Debt, "effectiveAprBps" | "paydownPercent" | "annualInterestCents">;

export type NextDue = {
  accountId: string;
  name: string;
  date: string;
  amountCents: number | null;
};

export type PayoffStrategy = "AVALANCHE" | "SNOWBALL" | "CUSTOM";

/** The plan as the member edits it, and the body of the plan save. */
export type PlanDraft = {
  strategy: PayoffStrategy;
  extraCents: number;
  /** Account ids of the custom order, first = paid first. */
  order: string[];
  /** Account ids kept at their minimum (a set). */
  minimumOnly: string[];
};

/** One debt as the payoff simulation reads it. */
export type PayoffDebt = Pick<
  Debt,
  | "accountId"
  | "name"
  | "balanceCents"
  | "effectiveAprBps"
  | "minimumPaymentCents"
  | "payoffPosition"
  | "minimumOnly"
>;

/** One debt in one simulated month. */
export type PayoffPayment = {
  accountId: string;
  minimumCents: number;
  extraCents: number;
  interestCents: number;
  balanceAfterCents: number;
  /** The debt reached zero in this month or before. */
  cleared: boolean;
};

export type PayoffMonth = {
  month: string;
  payments: PayoffPayment[];
  paidCents: number;
  interestCents: number;
  balanceAfterCents: number;
};

/** What the first simulated month pays on one debt. */
export type PlannedPayment = {
  accountId: string;
  minimumCents: number;
  extraCents: number;
};

export type PayoffReason = "clears" | "does_not_clear" | "unknown_minimum";

export type PayoffLane = {
  accountId: string;
  /** 1-based rank among the debts that receive extra. */
  position: number | null;
  minimumOnly: boolean;
  focusFrom: string | null;
  boostFrom: string | null;
  monthlyInterestCents: number | null;
  reason: PayoffReason;
  clearMonth: string | null;
};

export type StrategyOutcome = {
  debtFreeMonth: string | null;
  interestCents: number;
  totalPaidCents: number;
};

export type PayoffPlan = {
  strategy: PayoffStrategy;
  extraCents: number;
  debtFreeMonth: string | null;
  minimumsOnlyMonth: string | null;
  minimumsOnlyInterestCents: number | null;
  monthsSooner: number | null;
  interestAvoidedCents: number | null;
  interestCents: number;
  totalPaidCents: number;
  lanes: PayoffLane[];
  thisMonth: PlannedPayment[];
  comparison: Record<PayoffStrategy, StrategyOutcome>;
};

export type PayoffSchedule = {
  months: PayoffMonth[];
  baseline: PayoffMonth[];
};

export type DebtsOverview = {
  today: string;
  totalCents: number;
  weightedAprBps: number | null;
  monthlyMinimumCents: number | null;
  nextDue: NextDue | null;
  /** Highest effective rate first. */
  debts: Debt[];
  plan: PayoffPlan;
};

/* ---------- budgets ---------- */

export type BudgetLine = {
  category: string;
  limitCents: number;
  spentCents: number;
  /** Negative when over. */
  remainingCents: number;
  over: boolean;
};

export type UnbudgetedLine = {
  /** Null for uncategorised spending. */
  category: string | null;
  spentCents: number;
};

export type BudgetMonth = {
  month: string;
  today: string;
  /** The month of today is this month. */
  current: boolean;
  /** Day number of today, whatever the month. */
  dayOfMonth: number;
  daysInMonth: number;
  budgeted: BudgetLine[];
  unbudgeted: UnbudgetedLine[];
  budgetedLimitCents: number;
  budgetedSpentCents: number;
  unbudgetedSpentCents: number;
  totalSpentCents: number;
  categories: string[];
};

/* ---------- recurring streams ---------- */

export type StreamDirection = "OUTFLOW" | "INFLOW";

export type StreamFrequency =
  "UNKNOWN" | "WEEKLY" | "BIWEEKLY" | "SEMI_MONTHLY" | "MONTHLY" | "ANNUALLY";

export type StreamLifecycle = "ACTIVE" | "CANCELLING" | "CANCELLED";

export type FlagSeverity = "alert" | "warn" | "info";

export type StreamFlag = {
  /** A known flag key or another text. */
  key: string;
  severity: FlagSeverity;
  dismissed: boolean;
};

export type StreamCharge = {
  id: string;
  date: string;
  /** Negative for money going out. */
  amountCents: number;
  name: string;
  pending: boolean;
  accountId: string;
  accountName: string;
  accountMask: string | null;
  institutionName: string;
};

export type RecurringStream = {
  id: string;
  /** The same for streams of one merchant. */
  merchantKey: string;
  label: string;
  direction: StreamDirection;
  frequency: StreamFrequency;
  averageCents: number;
  lastCents: number;
  monthlyCents: number;
  predictedNextDate: string | null;
  firstDate: string;
  lastDate: string;
  /** The stream has stopped appearing. */
  missingSince: string | null;
  lifecycle: StreamLifecycle;
  cancelledAt: string | null;
  /** The last charge expected. */
  cancelEffective: string | null;
  cancelNote: string | null;
  chargeCount: number;
  flags: StreamFlag[];
  dismissedFlags: string[];
  plaidStatus: string;
  plaidActive: boolean;
  charges: StreamCharge[];
};

export type RecurringTotals = {
  outflowMonthlyCents: number;
  inflowMonthlyCents: number;
  netMonthlyCents: number;
  alertCount: number;
};

export type RecurringOverview = {
  streams: RecurringStream[];
  totals: RecurringTotals;
  today: string;
};

/* ---------- forecast ---------- */

export type ForecastPoint = {
  date: string;
  balanceCents: number;
};

export type ForecastEvent = {
  id: string;
  /** The stream it comes from. */
  streamId: string | null;
  label: string;
  date: string;
  /** Above 0 money coming in, below 0 money going out. */
  amountCents: number;
  /** Entered by the household. */
  manual: boolean;
};

export type ForecastAccount = {
  /** "all" is reserved for the combined account. */
  id: string;
  institutionName: string;
  name: string;
  mask: string | null;
  /** One per day of the period, in date order. */
  points: ForecastPoint[];
  events: ForecastEvent[];
  lowest: ForecastPoint | null;
  /** Streams that could not be placed for want of a next date. */
  undatedSources: number;
};

export type Forecast = {
  today: string;
  end: string;
  accounts: ForecastAccount[];
};

/* ---------- dashboard commitments and pace ---------- */

export type Bill = {
  streamId: string;
  label: string;
  date: string;
  /** Positive amount. */
  cents: number;
};

export type Commitments = {
  availableCents: number;
  dueCents: number;
  cushionCents: number;
  /** By date, the larger amount first on the same date. */
  bills: Bill[];
  windowEnd: string;
  today: string;
  lowest: ForecastPoint | null;
};

export type SpendingPace = {
  month: string;
  dayOfMonth: number;
  daysInMonth: number;
  spentCents: number;
  typicalToDateCents: number | null;
  typicalMonthCents: number | null;
  projectedCents: number;
  today: string;
};

/* ---------- savings ---------- */

export type PoolAccount = {
  id: string;
  name: string;
  mask: string | null;
  subtype: string | null;
  currentCents: number;
  inPool: boolean;
};

export type Goal = {
  id: string;
  name: string;
  targetCents: number;
  targetDate: string | null;
  /** Fill order. */
  position: number;
  allocatedCents: number;
  remainingCents: number;
  complete: boolean;
  requiredMonthlyCents: number | null;
  projectedDate: string | null;
  onTrack: boolean | null;
};

export type SavingsState = {
  today: string;
  /** May be negative. */
  poolCents: number;
  /** Every account offered, in input order. */
  accounts: PoolAccount[];
  /** In fill order. */
  goals: Goal[];
  allocatedCents: number;
  unallocatedCents: number;
  /** The pool's recent trend per month, negative when it falls. */
  observedMonthlyCents: number | null;
  historyDays: number;
};

export type SavingsAccountInput = {
  id: string;
  name: string;
  mask: string | null;
  subtype: string | null;
  currentCents: number | null;
  savingsPool: boolean;
};

export type GoalInput = Pick<Goal, "id" | "name" | "targetCents" | "targetDate" | "position">;

/** One account's balance on one day. */
export type BalanceRecord = {
  accountId: string;
  date: string;
  currentCents: number | null;
};
