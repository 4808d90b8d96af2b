import { beforeEach, describe, expect, test } from "vitest";
import { stubDefaultLocale } from "../test/locales";
import {
  balanceAfterOf,
  buildPayoffPlan,
  buildPayoffPlanAndSchedule,
  buildPayoffSchedule,
  maxExtraCents,
  monthIndex,
  monthlyInterest,
  payoffOrder,
  simulatePayoff,
} from "./payoff";
import type { PayoffDebt, PayoffStrategy } from "./types";

// Names tie-break in text order, which follows the default locale.
beforeEach(() => stubDefaultLocale("en-US"));

const today = "2026-12-16";

function debt(over: Partial<PayoffDebt> & Pick<PayoffDebt, "accountId">): PayoffDebt {
  return {
    name: over.accountId,
    balanceCents: 10_000,
    effectiveAprBps: 0,
    minimumPaymentCents: 1_000,
    payoffPosition: null,
    minimumOnly: false,
    ...over,
  };
}

const months = (plan: { months: { month: string }[] }) => plan.months.map((m) => m.month);

/** The plan fields that need both the plan and the baseline to clear. */
const neverDebtFree = {
  debtFreeMonth: null,
  minimumsOnlyMonth: null,
  minimumsOnlyInterestCents: null,
  monthsSooner: null,
  interestAvoidedCents: null,
};

/** Every number anywhere in a value, for the exact-integer checks. */
function numbersIn(value: unknown): number[] {
  if (typeof value === "number") return [value];
  if (value === null || typeof value !== "object") return [];
  return Object.values(value).flatMap(numbersIn);
}

describe("the worked plan at 0 %", () => {
  const debts = [
    debt({ accountId: "A", balanceCents: 10_000, minimumPaymentCents: 2_000 }),
    debt({ accountId: "B", balanceCents: 50_000, minimumPaymentCents: 1_000 }),
  ];
  const draft = { strategy: "AVALANCHE", extraCents: 5_000 } as const;
  const plan = buildPayoffPlan(debts, draft, today);

  test("pays the larger balance first and rolls A's minimum over once A clears", () => {
    expect(plan.thisMonth).toEqual([
      { accountId: "B", minimumCents: 1_000, extraCents: 5_000 },
      { accountId: "A", minimumCents: 2_000, extraCents: 0 },
    ]);
    expect(plan.lanes).toEqual([
      {
        accountId: "B",
        position: 1,
        minimumOnly: false,
        focusFrom: "2026-12",
        boostFrom: "2027-05",
        monthlyInterestCents: 0,
        reason: "clears",
        clearMonth: "2027-07",
      },
      {
        accountId: "A",
        position: 2,
        minimumOnly: false,
        focusFrom: null,
        boostFrom: null,
        monthlyInterestCents: 0,
        reason: "clears",
        clearMonth: "2027-04",
      },
    ]);
    expect(plan).toMatchObject({
      debtFreeMonth: "2027-07",
      minimumsOnlyMonth: "2031-01",
      minimumsOnlyInterestCents: 0,
      monthsSooner: 42,
      interestAvoidedCents: 0,
      interestCents: 0,
      totalPaidCents: 60_000,
      extraCents: 5_000,
    });
  });

  test("the schedule shows month 5 paying B from a pool of 7,000", () => {
    const schedule = buildPayoffSchedule(debts, draft, today);
    expect(schedule.months).toHaveLength(8);
    expect(schedule.baseline).toHaveLength(50);
    expect(schedule.months[5]).toEqual({
      month: "2027-05",
      payments: [
        {
          accountId: "B",
          minimumCents: 1_000,
          extraCents: 7_000,
          interestCents: 0,
          balanceAfterCents: 12_000,
          cleared: false,
        },
        {
          accountId: "A",
          minimumCents: 0,
          extraCents: 0,
          interestCents: 0,
          balanceAfterCents: 0,
          cleared: true,
        },
      ],
      paidCents: 8_000,
      interestCents: 0,
      balanceAfterCents: 12_000,
    });
    // B's final month needs 3,000 of the pool after its minimum.
    expect(schedule.months[7]?.payments[0]).toMatchObject({
      minimumCents: 1_000,
      extraCents: 3_000,
    });
  });
});

test("one month of interest at 24 % on 100,000 is 2,000, leaving 97,000 after a 5,000 minimum", () => {
  const run = simulatePayoff(
    [
      debt({
        accountId: "A",
        balanceCents: 100_000,
        effectiveAprBps: 2_400,
        minimumPaymentCents: 5_000,
      }),
    ],
    "AVALANCHE",
    0,
    today,
    true,
  );
  expect(run.months[0]?.payments[0]).toMatchObject({
    interestCents: 2_000,
    minimumCents: 5_000,
    balanceAfterCents: 97_000,
  });
});

test.each([
  // balance, bps, cents: balance × bps ÷ 10,000 ÷ 12, halves toward +infinity
  [100_000, 2_400, 2_000],
  [25, 2_400, 1], // exactly 0.5
  [59_999, 1, 0], // just under a half
  [75, 2_400, 2], // exactly 1.5
  [25, -2_400, 0], // -0.5 goes up to 0, never -0
  [75, -2_400, -1], // -1.5 goes up to -1
  [100_000, null, 0],
  [0, 2_400, 0],
  [-5_000, 2_400, 0],
])("monthlyInterest(%d, %s) = %d", (balance, bps, cents) => {
  expect(Object.is(monthlyInterest(balance, bps), cents)).toBe(true);
});

test("a final minimum's unused part joins the same month's pool; the whole minimum the next", () => {
  const debts = [
    debt({ accountId: "small", balanceCents: 500, minimumPaymentCents: 2_000 }),
    debt({ accountId: "big", balanceCents: 10_000, minimumPaymentCents: 100 }),
  ];
  const run = simulatePayoff(debts, "SNOWBALL", 0, today, true);
  const [first, second] = run.months;
  expect(first?.payments).toMatchObject([
    { accountId: "small", minimumCents: 500, extraCents: 0, cleared: true },
    { accountId: "big", minimumCents: 100, extraCents: 1_500, balanceAfterCents: 8_400 },
  ]);
  expect(second?.payments[1]).toMatchObject({ minimumCents: 100, extraCents: 2_000 });
  expect(run.lanes[1]).toMatchObject({ focusFrom: "2026-12", boostFrom: "2027-01" });

  // Without rollover nothing freed is reused.
  const baseline = simulatePayoff(debts, "SNOWBALL", 0, today, false);
  expect(baseline.months[0]?.payments[1]).toMatchObject({
    extraCents: 0,
    balanceAfterCents: 9_900,
  });
  expect(baseline.lanes[1]).toMatchObject({ focusFrom: null, boostFrom: null });
});

describe("payoff order", () => {
  const ids = (debts: PayoffDebt[], strategy: PayoffStrategy) =>
    payoffOrder(debts, strategy).map((d) => d.accountId);

  test.each<[string, PayoffStrategy, PayoffDebt[], string[]]>([
    [
      "avalanche: higher rate, then larger balance, then id; unknown rate last",
      "AVALANCHE",
      [
        debt({ accountId: "none", effectiveAprBps: null }),
        debt({ accountId: "small", effectiveAprBps: 1_500, balanceCents: 1_000 }),
        debt({ accountId: "big", effectiveAprBps: 1_500, balanceCents: 9_000 }),
        debt({ accountId: "z-tie", effectiveAprBps: 900 }),
        debt({ accountId: "a-tie", effectiveAprBps: 900 }),
        debt({ accountId: "top", effectiveAprBps: 2_900 }),
      ],
      ["top", "big", "small", "a-tie", "z-tie", "none"],
    ],
    [
      "snowball: smaller balance, then higher rate (unknown as -1), then id",
      "SNOWBALL",
      [
        debt({ accountId: "large", balanceCents: 90_000 }),
        debt({ accountId: "none", balanceCents: 5_000, effectiveAprBps: null }),
        debt({ accountId: "low", balanceCents: 5_000, effectiveAprBps: 100 }),
        debt({ accountId: "high", balanceCents: 5_000, effectiveAprBps: 2_000 }),
        debt({ accountId: "b", balanceCents: 5_000, effectiveAprBps: 100 }),
      ],
      ["high", "b", "low", "none", "large"],
    ],
    [
      "custom: positions ascending (ties by id), then the rest by name in en-US order",
      "CUSTOM",
      [
        debt({ accountId: "n1", name: "Visa" }),
        debt({ accountId: "p2", payoffPosition: 2 }),
        debt({ accountId: "p0b", payoffPosition: 0 }),
        debt({ accountId: "n2", name: "amex" }),
        debt({ accountId: "p0a", payoffPosition: 0 }),
        debt({ accountId: "n3", name: "Bank" }),
      ],
      ["p0a", "p0b", "p2", "n2", "n3", "n1"],
    ],
    [
      "kept-at-minimum debts follow by name, unknown minimums close by name",
      "AVALANCHE",
      [
        debt({ accountId: "u", name: "Zed", minimumPaymentCents: null }),
        debt({ accountId: "m2", name: "b", minimumOnly: true, effectiveAprBps: 9_999 }),
        debt({ accountId: "x", name: "x" }),
        debt({ accountId: "m1", name: "A", minimumOnly: true }),
        debt({ accountId: "u2", name: "alpha", minimumPaymentCents: null, minimumOnly: true }),
      ],
      ["x", "m1", "m2", "u2", "u"],
    ],
  ])("%s", (_, strategy, debts, expected) => {
    expect(ids(debts, strategy)).toEqual(expected);
  });
});

describe("degenerate plans", () => {
  test("no debts", () => {
    const plan = buildPayoffPlan([], { strategy: "SNOWBALL", extraCents: 10_000 }, today);
    expect(plan).toMatchObject({
      ...neverDebtFree,
      interestCents: 0,
      totalPaidCents: 0,
      lanes: [],
      thisMonth: [],
    });
    expect(plan.comparison.CUSTOM).toEqual({
      debtFreeMonth: null,
      interestCents: 0,
      totalPaidCents: 0,
    });
  });

  test("no known minimum: every lane unknown, nothing this month", () => {
    const plan = buildPayoffPlan(
      [debt({ accountId: "a", minimumPaymentCents: null, effectiveAprBps: 1_000 })],
      { strategy: "AVALANCHE", extraCents: 5_000 },
      today,
    );
    expect(plan.thisMonth).toEqual([]);
    expect(plan.debtFreeMonth).toBeNull();
    expect(plan.lanes).toEqual([
      {
        accountId: "a",
        position: null,
        minimumOnly: false,
        focusFrom: null,
        boostFrom: null,
        monthlyInterestCents: null,
        reason: "unknown_minimum",
        clearMonth: null,
      },
    ]);
  });

  test("zero or negative balances clear this month and free no minimum", () => {
    const debts = [
      debt({
        accountId: "paid",
        balanceCents: 0,
        effectiveAprBps: 1_900,
        minimumPaymentCents: 4_000,
      }),
      debt({
        accountId: "over",
        balanceCents: -300,
        effectiveAprBps: null,
        minimumPaymentCents: 50,
      }),
    ];
    const plan = buildPayoffPlan(debts, { strategy: "AVALANCHE", extraCents: 0 }, today);
    expect(
      plan.lanes.map((l) => [l.accountId, l.reason, l.clearMonth, l.monthlyInterestCents]),
    ).toEqual([
      ["paid", "clears", "2026-12", 0],
      ["over", "clears", "2026-12", null],
    ]);
    expect(plan.thisMonth.every((p) => p.minimumCents === 0 && p.extraCents === 0)).toBe(true);
    expect(
      buildPayoffSchedule(debts, { strategy: "AVALANCHE", extraCents: 0 }, today).months,
    ).toEqual([]);

    // A debt beside one that started at 0 gets no boost from it.
    const withOther = simulatePayoff(
      [...debts, debt({ accountId: "owes", balanceCents: 3_000, minimumPaymentCents: 1_000 })],
      "AVALANCHE",
      0,
      today,
      true,
    );
    expect(withOther.months.every((m) => m.payments.every((p) => p.extraCents === 0))).toBe(true);
    expect(withOther.debtFreeMonth).toBe("2027-02");
  });

  test.each([
    [-2_500, 0],
    [Number.NaN, 0],
    [maxExtraCents * 3, maxExtraCents * 3],
  ])("an extra of %d reads %d and is paid as given", (extra, expected) => {
    const debts = [
      debt({ accountId: "a", balanceCents: 200_000_000, minimumPaymentCents: 10_000 }),
      debt({ accountId: "b", balanceCents: 50_000, minimumPaymentCents: 10_000 }),
    ];
    const plan = buildPayoffPlan(debts, { strategy: "SNOWBALL", extraCents: extra }, today);
    expect(plan.extraCents).toBe(expected);
    if (expected > 0) {
      expect(plan.debtFreeMonth).toBe("2026-12");
      expect(plan.totalPaidCents).toBe(200_050_000);
    } else {
      expect(plan.thisMonth.map((p) => p.extraCents)).toEqual([0, 0]);
    }
  });
});

test("a minimum below the interest never clears: 600 months, nulls in the plan", () => {
  const debts = [
    debt({
      accountId: "a",
      balanceCents: 100_000,
      effectiveAprBps: 2_400,
      minimumPaymentCents: 1_000,
    }),
  ];
  const plan = buildPayoffPlan(debts, { strategy: "AVALANCHE", extraCents: 0 }, today);
  expect(plan.lanes[0]?.reason).toBe("does_not_clear");
  expect(plan).toMatchObject(neverDebtFree);
  const schedule = buildPayoffSchedule(debts, { strategy: "AVALANCHE", extraCents: 0 }, today);
  expect(schedule.months).toHaveLength(600);
  expect(schedule.months.at(-1)?.month).toBe("2076-11");
});

test.each([
  ["one debt at 1,000 %", [{ bps: 100_000, balance: 100_000 }]],
  [
    "several debts racing at 5,000 %",
    [
      { bps: 500_000, balance: 9_000_000 },
      { bps: 500_000, balance: 7_000_000 },
      { bps: 400_000, balance: 1_000 },
    ],
  ],
])("growth past exact integers stops the lane: %s", (_, shapes) => {
  const debts = shapes.map((s, i) =>
    debt({
      accountId: `d${i}`,
      balanceCents: s.balance,
      effectiveAprBps: s.bps,
      minimumPaymentCents: 1,
    }),
  );
  const draft = { strategy: "AVALANCHE", extraCents: 0 } as const;
  const plan = buildPayoffPlan(debts, draft, today);
  const schedule = buildPayoffSchedule(debts, draft, today);
  for (const n of [...numbersIn(plan), ...numbersIn(schedule)]) {
    expect(Number.isSafeInteger(n)).toBe(true);
  }
  expect(plan.lanes.every((l) => l.reason === "does_not_clear")).toBe(true);
  expect(plan.debtFreeMonth).toBeNull();
  expect(plan.comparison.SNOWBALL.debtFreeMonth).toBeNull();
  // Frozen lanes no longer keep the simulation going.
  expect(schedule.months.length).toBeLessThan(600);
});

test("monthIndex counts months from year 0", () => {
  expect(monthIndex("2024-01") - monthIndex("2023-12")).toBe(1);
  expect(monthIndex("2026-12")).toBe(2026 * 12 + 11);
});

test("the comparison reruns the other strategies with the same extra and rollover", () => {
  const debts = [
    debt({
      accountId: "cheap-small",
      balanceCents: 20_000,
      effectiveAprBps: 500,
      minimumPaymentCents: 500,
    }),
    debt({
      accountId: "dear-big",
      balanceCents: 200_000,
      effectiveAprBps: 2_500,
      minimumPaymentCents: 4_000,
    }),
  ];
  const plan = buildPayoffPlan(debts, { strategy: "CUSTOM", extraCents: 10_000 }, today);
  const snowball = simulatePayoff(debts, "SNOWBALL", 10_000, today, true);
  expect(plan.comparison.SNOWBALL).toEqual({
    debtFreeMonth: snowball.debtFreeMonth,
    interestCents: snowball.interestCents,
    totalPaidCents: snowball.paidCents,
  });
  expect(plan.comparison.CUSTOM.interestCents).toBe(plan.interestCents);
  expect(plan.comparison.AVALANCHE.interestCents).toBeLessThan(
    plan.comparison.SNOWBALL.interestCents,
  );
  expect(
    months(buildPayoffSchedule(debts, { strategy: "CUSTOM", extraCents: 10_000 }, today))[0],
  ).toBe("2026-12");
});

test("a debt kept at its minimum never takes extra but frees its minimum when it clears", () => {
  const debts = [
    debt({ accountId: "kept", balanceCents: 3_000, minimumPaymentCents: 1_000, minimumOnly: true }),
    debt({ accountId: "focus", balanceCents: 50_000, minimumPaymentCents: 1_000 }),
  ];
  const draft = { strategy: "AVALANCHE", extraCents: 5_000 } as const;
  const schedule = buildPayoffSchedule(debts, draft, today);
  const keptExtra = schedule.months.flatMap((m) =>
    m.payments.filter((p) => p.accountId === "kept"),
  );
  expect(keptExtra.every((p) => p.extraCents === 0)).toBe(true);
  expect(schedule.months[3]?.payments[0]).toMatchObject({ accountId: "focus", extraCents: 6_000 });
  expect(
    buildPayoffPlan(debts, draft, today).lanes.map((l) => [
      l.accountId,
      l.position,
      l.focusFrom,
      l.boostFrom,
      l.clearMonth,
    ]),
  ).toEqual([
    ["focus", 1, "2026-12", "2027-03", "2027-07"],
    ["kept", null, null, null, "2027-02"],
  ]);
});

describe("plan and schedule from one simulation", () => {
  // Debts that clear at different times (so later months repeat cleared rows), one that starts
  // at 0, one kept at its minimum and one with no known minimum.
  const debts = [
    debt({
      accountId: "card",
      balanceCents: 40_000,
      effectiveAprBps: 2_400,
      minimumPaymentCents: 2_500,
    }),
    debt({
      accountId: "loan",
      balanceCents: 90_000,
      effectiveAprBps: 600,
      minimumPaymentCents: 3_000,
    }),
    debt({ accountId: "paid", balanceCents: 0, minimumPaymentCents: 1_000 }),
    debt({ accountId: "kept", balanceCents: 12_000, minimumPaymentCents: 700, minimumOnly: true }),
    debt({ accountId: "unknown", minimumPaymentCents: null }),
  ];

  test.each([
    ["AVALANCHE", 4_000],
    ["SNOWBALL", 0],
    ["CUSTOM", 15_000],
  ] as const)(
    "%s with %d extra matches the plan and the schedule built apart",
    (strategy, extra) => {
      const draft = { strategy, extraCents: extra };
      const both = buildPayoffPlanAndSchedule(debts, draft, today);
      expect(both.plan).toEqual(buildPayoffPlan(debts, draft, today));
      expect(both.schedule).toEqual(buildPayoffSchedule(debts, draft, today));
      // Every month's sums still add up over its rows, shared ones included.
      for (const month of both.schedule.months) {
        const sum = (pick: (p: (typeof month.payments)[number]) => number) =>
          month.payments.reduce((total, p) => total + pick(p), 0);
        expect(month.paidCents).toBe(sum((p) => p.minimumCents + p.extraCents));
        expect(month.balanceAfterCents).toBe(sum((p) => p.balanceAfterCents));
      }
    },
  );

  test("a debt's balance after each month reads as its row says, wherever the row is looked for", () => {
    const { months } = buildPayoffSchedule(
      debts,
      { strategy: "AVALANCHE", extraCents: 4_000 },
      today,
    );
    const last = (months[0]?.payments.length ?? 0) - 1;
    for (const month of months) {
      const copy = { ...month, payments: month.payments.map((p) => ({ ...p })) };
      month.payments.forEach((payment, i) => {
        for (const read of [month, copy]) {
          // Its own place, another debt's place, and a place past the end.
          for (const index of [i, last - i, last + 1]) {
            expect(balanceAfterOf(read, index, payment.accountId)).toBe(payment.balanceAfterCents);
          }
        }
      });
      expect(balanceAfterOf(month, 0, "no such debt")).toBe(0);
    }
  });
});
