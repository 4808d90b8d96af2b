import { describe, expect, test } from "vitest";
import { monthDetail } from "./monthDetail";
import { workedPlan } from "./testDebts";

describe("monthDetail on the worked 0 % plan", () => {
  const { debts, plan, schedule } = workedPlan();
  const detailAt = (month: string) => {
    const index = schedule.months.findIndex((m) => m.month === month);
    const current = schedule.months[index];
    if (!current) throw new Error(`no ${month}`);
    return monthDetail(current, schedule.months[index - 1] ?? null, debts, plan.lanes, 5_000);
  };
  const rowsOf = (detail: ReturnType<typeof detailAt>) =>
    detail.rows.map((r) => [
      r.accountId,
      r.dueLabel,
      r.minimumCents,
      r.extraCents,
      r.payCents,
      r.caption,
      r.struck,
    ]);

  test("the first month pays B its minimum plus the extra and A its minimum, by due day", () => {
    const first = detailAt("2026-12");
    expect(first.label).toBe("Pay this month");
    expect(first.aside).toBe("December 2026");
    expect(rowsOf(first)).toEqual([
      ["A", "Dec 5", 2_000, 0, 2_000, null, false],
      ["B", "Dec 20", 1_000, 5_000, 6_000, null, false],
    ]);
    expect([first.minimumCents, first.extraCents, first.payCents, first.totalCaption]).toEqual([
      3_000,
      5_000,
      8_000,
      "Total",
    ]);
  });

  test("the month after A clears strikes A once and says where its minimum went", () => {
    const after = detailAt("2027-05");
    expect(after.label).toBe("Pay in May 2027");
    expect(after.aside).toBe("First month after Card A cleared");
    expect(rowsOf(after)).toEqual([
      [
        "B",
        "May 20",
        1_000,
        7_000,
        8_000,
        "+ $20.00 vs April · Card A's $20.00 minimum and the $50.00 extra now land here",
        false,
      ],
      ["A", "—", 0, 0, 0, "Cleared Apr 2027 · was $20.00", true],
    ]);
    expect(after.totalCaption).toBe("Total · same outlay as April");
    expect(detailAt("2027-04").rows.find((r) => r.accountId === "A")?.caption).toBe("Clears");
  });

  test("later months leave the cleared debt out; the last month pays less", () => {
    const later = detailAt("2027-06");
    expect(later.rows.map((r) => r.accountId)).toEqual(["B"]);
    expect(later.aside).toBeNull();
    expect(later.rows[0]?.caption).toBe("Same as May");
    const last = detailAt("2027-07");
    expect(last.rows[0]?.caption).toBe("Clears");
    expect(last.totalCaption).toBe("Total · $40.00 less than June");
  });
});
