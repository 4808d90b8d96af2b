// The figures of the debts overview: effective rates, weighted rate, yearly interest,
// paydown, minimums, the next due date, and the whole overview with its payoff plan.
import { buildPayoffPlan, defaultPlan, type PlanChoice } from "./payoff";
import { roundHalfUp } from "./rounding";
import { compareKeys } from "./textOrder";
import type { Debt, DebtInput, DebtsOverview, NextDue } from "./types";

type RatedDebt = Pick<Debt, "aprs" | "interestRateBps" | "balanceCents">;

export type RateSegment = { aprBps: number; balanceCents: number };

/** The entered rate, else the purchase rate, else the highest segment rate. */
export function effectiveApr(debt: Pick<Debt, "aprs" | "interestRateBps">): number | null {
  if (debt.interestRateBps !== null) return debt.interestRateBps;
  if (debt.aprs.length === 0) return null;
  const purchase = debt.aprs.find((apr) => apr.type === "purchase_apr");
  if (purchase) return purchase.aprBps;
  return Math.max(...debt.aprs.map((apr) => apr.aprBps));
}

/** The segments with a known balance, else the whole balance at the effective rate. */
export function rateSegments(debt: RatedDebt): RateSegment[] {
  const segments: RateSegment[] = [];
  for (const apr of debt.aprs) {
    if (apr.balanceSubjectToAprCents !== null) {
      segments.push({ aprBps: apr.aprBps, balanceCents: apr.balanceSubjectToAprCents });
    }
  }
  if (segments.length > 0) return segments;
  const rate = effectiveApr(debt);
  return rate === null ? [] : [{ aprBps: rate, balanceCents: debt.balanceCents }];
}

/** The balance-weighted rate over all segments that carry a balance. */
export function weightedApr(debts: readonly RatedDebt[]): number | null {
  let weighted = 0;
  let total = 0;
  for (const debt of debts) {
    for (const segment of rateSegments(debt)) {
      if (!(segment.balanceCents > 0)) continue;
      weighted += segment.aprBps * segment.balanceCents;
      total += segment.balanceCents;
    }
  }
  return total === 0 ? null : roundHalfUp(weighted / total);
}

export function annualInterest(debt: RatedDebt): number | null {
  const segments = rateSegments(debt);
  if (segments.length === 0) return null;
  let sum = 0;
  for (const segment of segments) sum += (segment.aprBps / 10_000) * segment.balanceCents;
  return roundHalfUp(sum);
}

/** Share of the first principal paid down, 0 to 100, unrounded. */
export function paydownPercentOf(
  debt: Pick<Debt, "originationPrincipalCents" | "balanceCents">,
): number | null {
  const principal = debt.originationPrincipalCents;
  if (principal === null || !(principal > 0)) return null;
  const percent = ((principal - debt.balanceCents) / principal) * 100;
  return Math.min(100, Math.max(0, percent));
}

export function minimumsTotal(debts: readonly Pick<Debt, "minimumPaymentCents">[]): number | null {
  let total: number | null = null;
  for (const debt of debts) {
    if (debt.minimumPaymentCents !== null) total = (total ?? 0) + debt.minimumPaymentCents;
  }
  return total;
}

/** The earliest due date from today on; the first such debt on a tie. */
export function nextDueOf(
  debts: readonly Pick<Debt, "accountId" | "name" | "nextDueDate" | "minimumPaymentCents">[],
  today: string,
): NextDue | null {
  let next: NextDue | null = null;
  for (const debt of debts) {
    const date = debt.nextDueDate;
    if (date === null || compareKeys(date, today) < 0) continue;
    if (next === null || compareKeys(date, next.date) < 0) {
      next = {
        accountId: debt.accountId,
        name: debt.name,
        date,
        amountCents: debt.minimumPaymentCents,
      };
    }
  }
  return next;
}

export function buildDebtsOverview(
  debts: readonly DebtInput[],
  today: string,
  plan: PlanChoice = defaultPlan,
): DebtsOverview {
  const rated: Debt[] = debts.map((debt) => ({
    ...debt,
    effectiveAprBps: effectiveApr(debt),
    paydownPercent: paydownPercentOf(debt),
    annualInterestCents: annualInterest(debt),
  }));
  const rank = (debt: Debt) => debt.effectiveAprBps ?? -1;
  const sorted = [...rated].sort((a, b) => rank(b) - rank(a));
  return {
    today,
    totalCents: debts.reduce((sum, debt) => sum + debt.balanceCents, 0),
    weightedAprBps: weightedApr(debts),
    monthlyMinimumCents: minimumsTotal(debts),
    nextDue: nextDueOf(debts, today),
    debts: sorted,
    plan: buildPayoffPlan(sorted, plan, today),
  };
}
