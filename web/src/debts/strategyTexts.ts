// The three payoff strategies as the picker shows them, and how their outcomes compare.

import { formatMoney } from "../domain/money";
import { payoffStrategies } from "../planning/payoff";
import type { PayoffPlan, PayoffStrategy, StrategyOutcome } from "../planning/types";

export const strategyTexts = {
  AVALANCHE: { name: "Avalanche", meaning: "Highest rate first" },
  SNOWBALL: { name: "Snowball", meaning: "Smallest balance first" },
  CUSTOM: { name: "Custom", meaning: "Set your own order" },
} as const satisfies Record<PayoffStrategy, { name: string; meaning: string }>;

type Comparison = Record<PayoffStrategy, StrategyOutcome>;

/** The cheapest strategy that clears; none unless at least two interest totals differ. */
export function leastInterestStrategy(comparison: Comparison): PayoffStrategy | null {
  const clearing = payoffStrategies.filter((s) => comparison[s].debtFreeMonth !== null);
  if (new Set(clearing.map((s) => comparison[s].interestCents)).size < 2) return null;
  let best: PayoffStrategy | null = null;
  for (const strategy of clearing) {
    if (best === null || comparison[strategy].interestCents < comparison[best].interestCents) {
      best = strategy;
    }
  }
  return best;
}

export type StrategyLine = { text: string; tone: "positive" | "warning" | "secondary" };

/** What a strategy costs: its interest, or what it saves against minimums only. */
export function strategyCost(
  strategy: PayoffStrategy,
  plan: Pick<PayoffPlan, "comparison" | "minimumsOnlyInterestCents">,
): StrategyLine | null {
  const outcome = plan.comparison[strategy];
  if (outcome.debtFreeMonth === null) return null;
  if (plan.minimumsOnlyInterestCents === null) {
    return { text: `${formatMoney(outcome.interestCents)} interest`, tone: "secondary" };
  }
  const saved = plan.minimumsOnlyInterestCents - outcome.interestCents;
  return { text: `${formatMoney(saved)} less`, tone: "positive" };
}

/** "Least interest" on the cheapest strategy; the others say how far they are from it. */
export function strategyBadge(
  strategy: PayoffStrategy,
  comparison: Comparison,
): StrategyLine | null {
  const best = leastInterestStrategy(comparison);
  if (best === null || comparison[strategy].debtFreeMonth === null) return null;
  if (strategy === best) return { text: "Least interest", tone: "positive" };
  const d = comparison[strategy].interestCents - comparison[best].interestCents;
  const bestName = strategyTexts[best].name;
  if (d === 0) return { text: `Same as ${bestName}`, tone: "secondary" };
  return { text: `+ ${formatMoney(d)} vs ${bestName}`, tone: "warning" };
}
