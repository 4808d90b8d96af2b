import { describe, expect, test } from "vitest";
import type { PayoffLane } from "../planning/types";
import { monthLabel } from "./monthLabel";
import { debt, workedPlan, workedToday } from "./testDebts";
import {
  axisTicks,
  freedNote,
  interestWarning,
  laneSegments,
  spacedTicks,
  type TimelineAxis,
  tickBox,
  timelineAxis,
} from "./timelineAxis";

const axisOf = (span: number): TimelineAxis => ({
  startMonth: "2026-12",
  endMonth: "",
  origin: 2026 * 12 + 11,
  span,
});

function lane(over: Partial<PayoffLane>): PayoffLane {
  return {
    accountId: "a",
    position: 1,
    minimumOnly: false,
    focusFrom: null,
    boostFrom: null,
    monthlyInterestCents: 0,
    reason: "clears",
    clearMonth: "2026-12",
    ...over,
  };
}

describe("axisTicks", () => {
  test.each([
    [
      1,
      "2026-12",
      [
        ["Now", 0],
        ["Dec 2026", 1],
      ],
    ],
    [
      30,
      "2029-05",
      [
        ["Now", 0],
        ["Dec 2027", 0.4],
        ["Dec 2028", 0.8],
        ["May 2029", 1],
      ],
    ],
    [
      200,
      "2043-07",
      [
        ["Now", 0],
        ["Dec 2029", 36 / 200],
        ["Dec 2032", 72 / 200],
        ["Dec 2035", 108 / 200],
        ["Dec 2038", 144 / 200],
        ["Dec 2041", 180 / 200],
        ["Jul 2043", 1],
      ],
    ],
  ])("a span of %i months", (span, endMonth, expected) => {
    const ticks = axisTicks({ ...axisOf(span), endMonth });
    expect(ticks.map((t) => [t.label, t.offset])).toEqual(expected);
  });

  test("the axis ends at the debt-free month, or the latest clear month, never before today", () => {
    const { plan } = workedPlan();
    expect(timelineAxis(plan, workedToday)).toMatchObject({ endMonth: "2027-07", span: 8 });
    const noEnd = { debtFreeMonth: null, lanes: [lane({ clearMonth: "2026-03" })] };
    expect(timelineAxis(noEnd, workedToday)).toMatchObject({ endMonth: "2026-12", span: 1 });
  });
});

describe("spacedTicks", () => {
  const charWidth = (label: string) => label.length * 6.5;
  test.each([
    // [end month, span, axis width, a label that must go, a label that stays]
    ["2038-02", 135, 480, "Dec 2036", "Dec 2034"],
    ["2029-01", 26, 480, "Dec 2028", "Dec 2027"],
    ["2038-02", 135, 160, "Dec 2028", "Now"],
    ["2029-01", 26, 1_200, null, "Dec 2028"],
  ])("an axis to %s (%i months) %ipx wide: labels never touch", (end, span, width, gone, kept) => {
    const ticks = spacedTicks(axisTicks({ ...axisOf(span), endMonth: end }), width, charWidth);
    const labels = ticks.map((t) => t.label);
    expect(labels[0]).toBe("Now");
    expect(labels.at(-1)).toBe(monthLabel(end));
    if (gone) expect(labels).not.toContain(gone);
    expect(labels).toContain(kept);
    const boxes = ticks.map((t) => tickBox(t, width, charWidth(t.label)));
    for (let i = 1; i < boxes.length; i++) {
      expect(boxes[i]?.left).toBeGreaterThanOrEqual((boxes[i - 1]?.right ?? 0) + 8);
    }
  });
});

describe("laneSegments", () => {
  const axis = axisOf(10);
  test.each([
    [
      "clears this month with extra from the start",
      lane({ focusFrom: "2026-12" }),
      [{ key: "extra", start: 0, end: 0.1 }],
    ],
    [
      "takes extra from this month, boosted later",
      lane({ focusFrom: "2026-12", boostFrom: "2027-04", clearMonth: "2027-06" }),
      [
        { key: "extra", start: 0, end: 0.4 },
        { key: "boost", start: 0.4, end: 0.7 },
      ],
    ],
    [
      "waits on its minimum, then takes extra",
      lane({ focusFrom: "2027-02", clearMonth: "2027-04" }),
      [
        { key: "minimum", start: 0, end: 0.2 },
        { key: "extra", start: 0.2, end: 0.5 },
      ],
    ],
    [
      "does not clear",
      lane({ reason: "does_not_clear", clearMonth: null }),
      [{ key: "minimum", start: 0, end: 1 }],
    ],
    ["has no known minimum", lane({ reason: "unknown_minimum", clearMonth: null }), []],
  ])("a lane that %s", (_case, given, expected) => {
    expect(laneSegments(given, axis)).toEqual(expected);
  });
});

describe("lane texts", () => {
  test("the boosted lane names what freed its minimums", () => {
    const { plan, debts } = workedPlan();
    const [b, a] = plan.lanes;
    if (!a || !b) throw new Error("two lanes");
    expect(freedNote(b, plan.lanes, debts)).toBe("+ $20.00 a month freed by Card A");
    expect(freedNote(a, plan.lanes, debts)).toBeNull();
  });

  test("a minimum below the monthly interest is a warning instead of rate and balance", () => {
    const card = debt({ accountId: "c", balanceCents: 100_000, effectiveAprBps: 2_400 });
    expect(
      interestWarning({ ...card, minimumPaymentCents: 1_500 }, { monthlyInterestCents: 2_000 }),
    ).toEqual({
      text: "$15.00 min · $20.00 interest",
      warning: true,
    });
    expect(
      interestWarning({ ...card, minimumPaymentCents: 5_000 }, { monthlyInterestCents: 2_000 }),
    ).toEqual({
      text: "24% · $1,000.00",
      warning: false,
    });
  });
});
