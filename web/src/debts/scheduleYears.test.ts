import { describe, expect, test } from "vitest";
import { scheduleCell, scheduleSummary, scheduleYears } from "./scheduleYears";
import { workedPlan } from "./testDebts";

describe("schedule years", () => {
  test("the worked plan's months group by year; A rolls nothing on, as B is paid first", () => {
    const { debts, plan, schedule } = workedPlan();
    const years = scheduleYears(schedule.months, plan, debts);
    expect(years.map((y) => [y.year, y.caption, y.paidCents, y.balanceAfterCents])).toEqual([
      ["2026", "Dec", 8_000, 52_000],
      ["2027", "Card A clears Apr 2027 · Loan B clears Jul 2027 · debt-free", 52_000, 0],
    ]);
  });

  test("a cleared debt's minimum rolls to the next in line", () => {
    const { debts, plan, schedule } = workedPlan({ strategy: "SNOWBALL" });
    expect(scheduleYears(schedule.months, plan, debts)[1]?.caption).toMatch(
      /^Card A clears Jan 2027 · \$20\.00 a month rolls to Loan B · Loan B clears \w+ 2027 · debt-free$/,
    );
  });

  test("a debt kept at its minimum never rolls its minimum on", () => {
    const { debts, plan, schedule } = workedPlan({ minimumOnly: ["A"] });
    const captions = scheduleYears(schedule.months, plan, debts).map((y) => y.caption);
    expect(captions.join(" | ")).toContain("Card A clears");
    expect(captions.join(" | ")).not.toContain("rolls to");
  });

  test.each([
    ["a plan that clears", workedPlan(), "Debt-free Jul 2027 · 8 months · $0.00 in interest"],
  ])("scheduleSummary of %s", (_case, { plan, schedule }, expected) => {
    expect(scheduleSummary(plan, schedule.months)).toBe(expected);
  });

  test("a plan that never clears says so, and one month reads singular", () => {
    expect(scheduleSummary({ debtFreeMonth: null }, [])).toBe(
      "Does not clear within 50 years · $0.00 in interest",
    );
    const { plan, schedule } = workedPlan();
    expect(scheduleSummary(plan, schedule.months.slice(0, 1))).toBe(
      "Debt-free Jul 2027 · 1 month · $0.00 in interest",
    );
  });

  test.each([
    [{ cleared: true, minimumCents: 0, extraCents: 0 }, "—", "muted"],
    [{ cleared: true, minimumCents: 2_000, extraCents: 0 }, "$20.00 · clears", "positive"],
    [{ cleared: false, minimumCents: 1_000, extraCents: 5_000 }, "$60.00", "primary"],
  ])("scheduleCell %o", (payment, text, tone) => {
    expect(
      scheduleCell({ accountId: "a", interestCents: 0, balanceAfterCents: 0, ...payment }),
    ).toEqual({ text, tone });
  });
});
