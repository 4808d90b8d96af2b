// The payoff plan as the member edits it: started from the stored plan, compared with it, and
// turned into the simulation's input.
import type { PlanChoice } from "../planning/payoff";
import type { Debt, DebtsOverview, PayoffDebt, PlanDraft } from "../planning/types";

/** The debts answer as the page reads it: of the stored plan only the strategy and extra. */
export type DebtsAnswer = Omit<DebtsOverview, "plan"> & { plan: PlanChoice };

export function draftFromOverview(overview: Pick<DebtsAnswer, "debts" | "plan">): PlanDraft {
  const positioned = overview.debts.filter((debt) => debt.payoffPosition !== null);
  positioned.sort((a, b) => (a.payoffPosition ?? 0) - (b.payoffPosition ?? 0));
  return {
    strategy: overview.plan.strategy,
    extraCents: overview.plan.extraCents,
    order: positioned.map((debt) => debt.accountId),
    minimumOnly: overview.debts.filter((debt) => debt.minimumOnly).map((debt) => debt.accountId),
  };
}

/** Equal drafts; the minimum-only list is a set. */
export function sameDraft(a: PlanDraft, b: PlanDraft): boolean {
  const kept = new Set(a.minimumOnly);
  const otherKept = new Set(b.minimumOnly);
  return (
    a.strategy === b.strategy &&
    a.extraCents === b.extraCents &&
    a.order.length === b.order.length &&
    a.order.every((id, i) => id === b.order[i]) &&
    kept.size === otherKept.size &&
    [...kept].every((id) => otherKept.has(id))
  );
}

/** Each debt as the simulation reads it, placed and kept at its minimum as the draft says. */
export function applyDraft(debts: readonly Debt[], draft: PlanDraft): PayoffDebt[] {
  const kept = new Set(draft.minimumOnly);
  return debts.map((debt) => {
    const index = draft.order.indexOf(debt.accountId);
    return {
      accountId: debt.accountId,
      name: debt.name,
      balanceCents: debt.balanceCents,
      effectiveAprBps: debt.effectiveAprBps,
      minimumPaymentCents: debt.minimumPaymentCents,
      payoffPosition: index === -1 ? null : index,
      minimumOnly: kept.has(debt.accountId),
    };
  });
}

/** The lanes' new order first, then the ids of the old order it does not name. */
export function reorderedDraft(draft: PlanDraft, ids: readonly string[]): PlanDraft {
  const moved = new Set(ids);
  return { ...draft, order: [...ids, ...draft.order.filter((id) => !moved.has(id))] };
}

export function toggledMinimumOnly(draft: PlanDraft, accountId: string): PlanDraft {
  const minimumOnly = draft.minimumOnly.includes(accountId)
    ? draft.minimumOnly.filter((id) => id !== accountId)
    : [...draft.minimumOnly, accountId];
  return { ...draft, minimumOnly };
}
