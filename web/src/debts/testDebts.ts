// Small builders for the debts tests: a debt with only what the case names, and the worked plan.
import { buildPayoffPlan, buildPayoffSchedule } from "../planning/payoff";
import type { Debt, PlanDraft } from "../planning/types";
import { applyDraft } from "./planDraft";

export function debt(over: Partial<Debt> & Pick<Debt, "accountId">): Debt {
  return {
    name: over.accountId,
    mask: null,
    subtype: null,
    origin: "PLAID",
    kind: "CREDIT",
    editable: true,
    balanceCents: 10_000,
    aprs: [],
    interestRateBps: null,
    effectiveAprBps: 0,
    minimumPaymentCents: 1_000,
    nextDueDate: null,
    isOverdue: false,
    lastPaymentCents: null,
    lastPaymentDate: null,
    originationPrincipalCents: null,
    paydownPercent: null,
    expectedPayoffDate: null,
    annualInterestCents: null,
    payoffPosition: null,
    minimumOnly: false,
    ...over,
  };
}

export const workedToday = "2026-12-16";

/** Two debts at 0 %: A owes $100 at $20 a month, B $500 at $10 a month, $50 extra, avalanche. */
export function workedPlan(over: Partial<PlanDraft> = {}) {
  const debts = [
    debt({
      accountId: "A",
      name: "Card A",
      balanceCents: 10_000,
      minimumPaymentCents: 2_000,
      nextDueDate: "2026-12-05",
    }),
    debt({
      accountId: "B",
      name: "Loan B",
      balanceCents: 50_000,
      minimumPaymentCents: 1_000,
      nextDueDate: "2026-12-20",
    }),
  ];
  const draft: PlanDraft = {
    strategy: "AVALANCHE",
    extraCents: 5_000,
    order: [],
    minimumOnly: [],
    ...over,
  };
  const input = applyDraft(debts, draft);
  return {
    debts,
    draft,
    plan: buildPayoffPlan(input, draft, workedToday),
    schedule: buildPayoffSchedule(input, draft, workedToday),
  };
}
