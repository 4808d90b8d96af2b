import { describe, expect, test } from "vitest";
import {
  annualInterest,
  buildDebtsOverview,
  effectiveApr,
  nextDueOf,
  paydownPercentOf,
  rateSegments,
  weightedApr,
} from "./debtsOverview";
import type { DebtApr, DebtInput } from "./types";

const today = "2026-12-16";

function debt(over: Partial<DebtInput> & Pick<DebtInput, "accountId">): DebtInput {
  return {
    name: over.accountId,
    mask: null,
    subtype: null,
    origin: "PLAID",
    kind: "CREDIT",
    editable: false,
    balanceCents: 10_000,
    aprs: [],
    interestRateBps: null,
    minimumPaymentCents: 1_000,
    nextDueDate: null,
    isOverdue: false,
    lastPaymentCents: null,
    lastPaymentDate: null,
    originationPrincipalCents: null,
    expectedPayoffDate: null,
    payoffPosition: null,
    minimumOnly: false,
    ...over,
  };
}

const apr = (type: string, aprBps: number, balance: number | null = null): DebtApr => ({
  type,
  aprBps,
  balanceSubjectToAprCents: balance,
});

test.each<[string, Partial<DebtInput>, number | null]>([
  ["the entered rate wins", { interestRateBps: 650, aprs: [apr("purchase_apr", 2_000)] }, 650],
  ["no segments, no rate", {}, null],
  [
    "the first purchase rate",
    { aprs: [apr("cash_apr", 2_900), apr("purchase_apr", 1_900), apr("purchase_apr", 100)] },
    1_900,
  ],
  [
    "else the highest segment",
    { aprs: [apr("cash_apr", 2_900), apr("penalty_apr", 2_999)] },
    2_999,
  ],
])("effectiveApr: %s", (_, over, expected) => {
  expect(effectiveApr(debt({ accountId: "a", ...over }))).toBe(expected);
});

describe("rate segments and the interest figures", () => {
  const split = debt({
    accountId: "split",
    balanceCents: 30_000,
    aprs: [apr("purchase_apr", 2_000, 20_000), apr("cash_apr", 3_000, 10_000), apr("special", 0)],
  });
  const whole = debt({ accountId: "whole", balanceCents: 5_000, interestRateBps: 1_000 });
  const credit = debt({ accountId: "credit", balanceCents: -500, interestRateBps: 9_000 });
  const unrated = debt({ accountId: "unrated" });

  test("segments with a balance, else the whole balance at the effective rate", () => {
    expect(rateSegments(split)).toEqual([
      { aprBps: 2_000, balanceCents: 20_000 },
      { aprBps: 3_000, balanceCents: 10_000 },
    ]);
    expect(rateSegments(whole)).toEqual([{ aprBps: 1_000, balanceCents: 5_000 }]);
    expect(rateSegments(unrated)).toEqual([]);
  });

  test("annual interest sums every segment, whatever its sign", () => {
    expect(annualInterest(split)).toBe(7_000);
    expect(annualInterest(credit)).toBe(-450);
    expect(annualInterest(unrated)).toBeNull();
  });

  test("the weighted rate leaves out segments without a positive balance", () => {
    // (2,000 × 20,000 + 3,000 × 10,000 + 1,000 × 5,000) ÷ 35,000 = 2,142.857…
    expect(weightedApr([split, whole, credit, unrated])).toBe(2_143);
    expect(weightedApr([credit, unrated])).toBeNull();
  });
});

test.each<[number | null, number, number | null]>([
  [null, 100, null],
  [0, 100, null],
  [100_000, 25_000, 75],
  [100_000, 150_000, 0],
  [100_000, -5_000, 100],
  [30_000, 20_000, 100 / 3],
])("paydown of principal %s at balance %d is %s %", (principal, balance, expected) => {
  const result = paydownPercentOf({ originationPrincipalCents: principal, balanceCents: balance });
  if (expected === null) expect(result).toBeNull();
  else expect(result).toBeCloseTo(expected, 12);
});

test("the next due date is the earliest from today on; ties keep the first", () => {
  const debts = [
    debt({ accountId: "past", nextDueDate: "2026-12-15" }),
    debt({ accountId: "later", nextDueDate: "2027-01-02" }),
    debt({ accountId: "first", nextDueDate: "2026-12-20", minimumPaymentCents: null }),
    debt({ accountId: "second", nextDueDate: "2026-12-20" }),
    debt({ accountId: "none" }),
  ];
  expect(nextDueOf(debts, today)).toEqual({
    accountId: "first",
    name: "first",
    date: "2026-12-20",
    amountCents: null,
  });
  expect(nextDueOf([debt({ accountId: "due", nextDueDate: today })], today)?.accountId).toBe("due");
  expect(nextDueOf(debts.slice(0, 1), today)).toBeNull();
});

test("the overview sorts by effective rate and plans with the default plan", () => {
  const debts = [
    debt({ accountId: "unrated", balanceCents: 4_000, minimumPaymentCents: null }),
    debt({
      accountId: "low",
      balanceCents: 20_000,
      interestRateBps: 500,
      minimumPaymentCents: 2_000,
    }),
    debt({
      accountId: "high",
      balanceCents: 6_000,
      interestRateBps: 2_400,
      minimumPaymentCents: 500,
    }),
  ];
  const overview = buildDebtsOverview(debts, today);
  expect(overview.debts.map((d) => [d.accountId, d.effectiveAprBps])).toEqual([
    ["high", 2_400],
    ["low", 500],
    ["unrated", null],
  ]);
  expect(overview).toMatchObject({
    today,
    totalCents: 30_000,
    weightedAprBps: 938, // (2,400 × 6,000 + 500 × 20,000) ÷ 26,000 = 938.46
    monthlyMinimumCents: 2_500,
    nextDue: null,
  });
  expect(overview.plan).toMatchObject({ strategy: "AVALANCHE", extraCents: 0 });
  expect(overview.plan.lanes.map((l) => [l.accountId, l.reason])).toEqual([
    ["high", "clears"],
    ["low", "clears"],
    ["unrated", "unknown_minimum"],
  ]);
  expect(buildDebtsOverview([], today)).toMatchObject({
    totalCents: 0,
    weightedAprBps: null,
    monthlyMinimumCents: null,
    debts: [],
  });
});
