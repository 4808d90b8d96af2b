import { payoffStrategies } from "../planning/payoff";
import type { PayoffPlan, PayoffStrategy } from "../planning/types";
import { debtFreeLabel } from "./monthLabel";
import { type StrategyLine, strategyBadge, strategyCost, strategyTexts } from "./strategyTexts";

interface StrategyPickerProps {
  plan: PayoffPlan;
  value: PayoffStrategy;
  simulated: boolean;
  disabled: boolean;
  onChange: (strategy: PayoffStrategy) => void;
}

const lineTone = {
  positive: "text-positive",
  warning: "text-warning",
  secondary: "text-ink-secondary",
} as const satisfies Record<StrategyLine["tone"], string>;

/** One card per strategy with its debt-free month and how it compares. */
export function StrategyPicker({
  plan,
  value,
  simulated,
  disabled,
  onChange,
}: StrategyPickerProps) {
  return (
    <div className="grid grid-cols-3 gap-2">
      {payoffStrategies.map((strategy) => {
        const chosen = strategy === value;
        const cost = strategyCost(strategy, plan);
        const badge = strategyBadge(strategy, plan.comparison);
        return (
          <button
            key={strategy}
            type="button"
            data-demo={`strategy-${strategy}`}
            aria-pressed={chosen}
            disabled={disabled}
            onClick={() => onChange(strategy)}
            className={`flex flex-col items-start gap-0.5 rounded-lg border p-2.5 text-left transition-colors disabled:opacity-60 ${
              chosen
                ? "border-accent bg-accent-soft"
                : "border-border-subtle bg-surface-card hover:bg-surface-sunken"
            }`}
          >
            {/* Wraps rather than clips: the cards narrow with the window. */}
            <span className="flex w-full flex-wrap items-baseline justify-between gap-x-2">
              <span className="text-body font-semibold text-ink-primary">
                {strategyTexts[strategy].name}
              </span>
              {chosen && (
                <span className="whitespace-nowrap text-caption font-medium text-accent">
                  Selected
                </span>
              )}
            </span>
            <span className="text-label text-ink-secondary">{strategyTexts[strategy].meaning}</span>
            <span className="mt-1 text-ui font-medium tabular-nums text-ink-primary">
              {debtFreeLabel(plan.comparison[strategy].debtFreeMonth, simulated)}
            </span>
            {cost && (
              <span className={`text-label tabular-nums ${lineTone[cost.tone]}`}>{cost.text}</span>
            )}
            {badge && (
              <span className={`text-caption font-medium ${lineTone[badge.tone]}`}>
                {badge.text}
              </span>
            )}
          </button>
        );
      })}
    </div>
  );
}
