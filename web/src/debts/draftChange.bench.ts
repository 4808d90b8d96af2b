import { bench, describe } from "vitest";
import { buildPayoffPlanAndSchedule } from "../planning/payoff";
import type { PlanDraft } from "../planning/types";
import { monthDetail } from "./monthDetail";
import { owedChartModel } from "./owedChartModel";
import { applyDraft } from "./planDraft";
import { scheduleYears } from "./scheduleYears";
import { debt } from "./testDebts";

const today = "2026-12-16";

// Twenty debts, the first of which never clears, so every simulation runs the full 600 months.
const debts = Array.from({ length: 20 }, (_, i) =>
  debt({
    accountId: `debt-${i}`,
    name: `Debt ${i}`,
    balanceCents: 500_000 + i * 37_000,
    effectiveAprBps: 1_200 + i * 90,
    minimumPaymentCents: i === 0 ? 100 : 8_000 + i * 250,
    nextDueDate: `2026-12-${String((i % 28) + 1).padStart(2, "0")}`,
  }),
);
const draft: PlanDraft = { strategy: "AVALANCHE", extraCents: 2_500, order: [], minimumOnly: [] };

// The mean moves with whatever else the machine runs; the median of every run (warm-up
// included) is the steadier figure, printed beside it.
const runs: number[] = [];

describe("debts page", () => {
  bench(
    "one draft change, 20 debts, 600 months",
    () => {
      const start = performance.now();
      const input = applyDraft(debts, draft);
      const { plan, schedule } = buildPayoffPlanAndSchedule(input, draft, today);
      owedChartModel(schedule, plan, debts, today);
      scheduleYears(schedule.months, plan, debts);
      const [first] = schedule.months;
      if (first) monthDetail(first, null, debts, plan.lanes, draft.extraCents);
      runs.push(performance.now() - start);
    },
    {
      teardown: (_task, mode) => {
        if (mode === "run") printMedian();
      },
    },
  );
});

function printMedian() {
  const sorted = runs.toSorted((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)] ?? Number.NaN;
  console.log(
    `one draft change, median of ${runs.length} runs: ${median.toFixed(2)} ms (target: mean <= 8 ms)`,
  );
}
