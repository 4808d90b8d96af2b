import { describe, expect, test } from "vitest";
import { buildPayoffPlan, buildPayoffSchedule } from "../planning/payoff";
import { chartMoneyLabel, owedChartModel } from "./owedChartModel";
import { applyDraft } from "./planDraft";
import { debt, workedPlan, workedToday } from "./testDebts";

function planFor(debts: ReturnType<typeof debt>[]) {
  const draft = { strategy: "AVALANCHE", extraCents: 0, order: [], minimumOnly: [] } as const;
  const input = applyDraft(debts, { ...draft, order: [], minimumOnly: [] });
  return {
    plan: buildPayoffPlan(input, draft, workedToday),
    schedule: buildPayoffSchedule(input, draft, workedToday),
  };
}

describe("owedChartModel", () => {
  test("stacks the worked plan's two debts, the first fully opaque, the last at 0.3", () => {
    const { debts, plan, schedule } = workedPlan();
    const model = owedChartModel(schedule, plan, debts, workedToday);
    expect(model?.bands.map((b) => [b.accountId, b.opacity])).toEqual([
      ["B", 1],
      ["A", 0.3],
    ]);
    // B on top starts at the whole $600 (y 8); A at the bottom starts at $100.
    expect(model?.bands[0]?.points.startsWith("60,8 ")).toBe(true);
    expect(model?.gridlines.map((g) => g.label)).toEqual(["$0.6k", "$0.3k", "$0"]);
    expect(model?.markers.map((m) => [m.label, m.labelY, m.anchor])).toEqual([
      ["Card A · Apr 2027", 22, "start"],
      ["Loan B · Jul 2027", 38, "end"],
    ]);
  });

  test("one band is drawn at 0.7", () => {
    const debts = [debt({ accountId: "solo", balanceCents: 30_000, minimumPaymentCents: 10_000 })];
    const { plan, schedule } = planFor(debts);
    expect(owedChartModel(schedule, plan, debts, workedToday)?.bands.map((b) => b.opacity)).toEqual(
      [0.7],
    );
  });

  test("nothing owed draws no chart", () => {
    const debts = [debt({ accountId: "paid", balanceCents: -2_000 })];
    const { plan, schedule } = planFor(debts);
    expect(owedChartModel(schedule, plan, debts, workedToday)).toBeNull();
  });

  test.each([
    [0, "$0"],
    [620_000, "$6.2k"],
    [1_240_000, "$12k"],
  ])("chartMoneyLabel(%i) is %s", (cents, label) => {
    expect(chartMoneyLabel(cents)).toBe(label);
  });
});
