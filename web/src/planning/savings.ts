// Savings goals filled in order from a pool of accounts, with the pool's recent trend and
// when each goal should be reached.
import { addDays, monthDayCount } from "../domain/dates";
import { daysBetween } from "./days";
import { ceilInt, roundHalfUp } from "./rounding";
import { compareKeys } from "./textOrder";
import type {
  BalanceRecord,
  Goal,
  GoalInput,
  PoolAccount,
  SavingsAccountInput,
  SavingsState,
} from "./types";

/** Days in an average month. */
export const daysPerMonth = 30.4375;

/** How far back the pool's trend looks, in days. */
const historyWindowDays = 90;

/** The fewest daily totals that make a trend. */
const minimumTrendPoints = 30;

/** Projections beyond this many years are no projection at all. */
const projectionYears = 100;

export type PoolPoint = { date: string; totalCents: number };

/** Each goal in order takes what is left of the pool, up to its target. */
export function fillGoals(
  goals: readonly Pick<GoalInput, "targetCents">[],
  poolCents: number,
): number[] {
  let left = Math.max(poolCents, 0);
  return goals.map((goal) => {
    const taken = Math.min(left, goal.targetCents);
    left -= taken;
    return taken;
  });
}

/**
 * The pool's daily totals over the last 90 days, counting only days on which every pool
 * account has a balance.
 */
export function poolHistory(
  poolIds: readonly string[],
  records: readonly BalanceRecord[],
  today: string,
): PoolPoint[] {
  const pool = new Set(poolIds);
  if (pool.size === 0) return [];
  const from = addDays(today, -historyWindowDays);
  const byDate = new Map<string, Map<string, number>>();
  for (const record of records) {
    if (!pool.has(record.accountId) || record.currentCents === null) continue;
    if (compareKeys(record.date, from) < 0 || compareKeys(record.date, today) > 0) continue;
    let day = byDate.get(record.date);
    if (!day) {
      day = new Map();
      byDate.set(record.date, day);
    }
    day.set(record.accountId, record.currentCents);
  }
  const points: PoolPoint[] = [];
  for (const [date, balances] of byDate) {
    if (balances.size !== pool.size) continue;
    let totalCents = 0;
    for (const cents of balances.values()) totalCents += cents;
    points.push({ date, totalCents });
  }
  return points.sort((a, b) => compareKeys(a.date, b.date));
}

/** Least-squares slope of the series in cents per day; null under 30 points. */
export function trendSlope(series: readonly PoolPoint[]): number | null {
  const first = series[0];
  if (first === undefined || series.length < minimumTrendPoints) return null;
  const xs = series.map((point) => daysBetween(first.date, point.date));
  const n = series.length;
  let xSum = 0;
  let ySum = 0;
  for (let i = 0; i < n; i++) {
    xSum += xs[i] ?? 0;
    ySum += series[i]?.totalCents ?? 0;
  }
  const xMean = xSum / n;
  const yMean = ySum / n;
  let numerator = 0;
  let divisor = 0;
  for (let i = 0; i < n; i++) {
    const dx = (xs[i] ?? 0) - xMean;
    numerator += dx * ((series[i]?.totalCents ?? 0) - yMean);
    divisor += dx * dx;
  }
  return divisor === 0 ? null : numerator / divisor;
}

/** `today` plus the given years, the day kept within the month's length. */
function yearsAhead(today: string, years: number): string {
  const year = String(Number(today.slice(0, 4)) + years).padStart(4, "0");
  const month = `${year}${today.slice(4, 7)}`;
  const day = Math.min(Number(today.slice(8, 10)), monthDayCount(month));
  return `${month}-${String(day).padStart(2, "0")}`;
}

/**
 * When the pool reaches the amount at the current trend: today when it already does, null
 * without a rising trend or beyond a hundred years.
 */
export function projectDate(
  neededCents: number,
  poolCents: number,
  trendCentsPerDay: number | null,
  today: string,
): string | null {
  if (poolCents >= neededCents) return today;
  if (trendCentsPerDay === null || !(trendCentsPerDay > 0)) return null;
  const days = Math.ceil((neededCents - poolCents) / trendCentsPerDay);
  if (!(days <= daysBetween(today, yearsAhead(today, projectionYears)))) return null;
  return addDays(today, days);
}

/** The monthly amount that reaches the target date; all of it when the date has come. */
export function requiredMonthly(
  remainingCents: number,
  targetDate: string | null,
  today: string,
): number | null {
  if (targetDate === null) return null;
  const days = daysBetween(today, targetDate);
  if (days <= 0) return remainingCents;
  return ceilInt(remainingCents / (days / daysPerMonth));
}

export function onTrackOf(
  goal: Pick<Goal, "targetDate" | "complete" | "projectedDate">,
): boolean | null {
  if (goal.targetDate === null) return null;
  if (goal.complete) return true;
  if (goal.projectedDate === null) return null;
  return compareKeys(goal.projectedDate, goal.targetDate) <= 0;
}

export function buildSavings(
  accounts: readonly SavingsAccountInput[],
  goalInputs: readonly GoalInput[],
  records: readonly BalanceRecord[],
  today: string,
): SavingsState {
  const ordered = [...goalInputs].sort((a, b) => a.position - b.position);
  const poolAccounts = accounts.filter((account) => account.savingsPool);
  const poolCents = poolAccounts.reduce((sum, account) => sum + (account.currentCents ?? 0), 0);
  const series = poolHistory(
    poolAccounts.map((account) => account.id),
    records,
    today,
  );
  const trend = trendSlope(series);
  const allocations = fillGoals(ordered, poolCents);

  let runningTargetCents = 0;
  const goals = ordered.map((input, i): Goal => {
    runningTargetCents += input.targetCents;
    const allocatedCents = allocations[i] ?? 0;
    const remainingCents = input.targetCents - allocatedCents;
    const complete = remainingCents === 0;
    const projectedDate = projectDate(runningTargetCents, poolCents, trend, today);
    return {
      id: input.id,
      name: input.name,
      targetCents: input.targetCents,
      targetDate: input.targetDate,
      position: input.position,
      allocatedCents,
      remainingCents,
      complete,
      requiredMonthlyCents: requiredMonthly(remainingCents, input.targetDate, today),
      projectedDate,
      onTrack: onTrackOf({ targetDate: input.targetDate, complete, projectedDate }),
    };
  });
  const allocatedCents = allocations.reduce((sum, cents) => sum + cents, 0);

  return {
    today,
    poolCents,
    accounts: accounts.map(
      (account): PoolAccount => ({
        id: account.id,
        name: account.name,
        mask: account.mask,
        subtype: account.subtype,
        currentCents: account.currentCents ?? 0,
        inPool: account.savingsPool,
      }),
    ),
    goals,
    allocatedCents,
    unallocatedCents: Math.max(poolCents, 0) - allocatedCents,
    observedMonthlyCents: trend === null ? null : roundHalfUp(trend * daysPerMonth),
    historyDays: series.length,
  };
}
