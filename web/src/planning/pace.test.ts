import { expect, test } from "vitest";
import type { SpendingTransaction } from "../domain/spending";
import { buildSpendingPace, median } from "./pace";

test.each<[number[], number | null]>([
  [[], null],
  [[5], 5],
  [[9, 1, 5], 5],
  [[1, 3], 2],
  [[1, 2], 2], // 1.5 rounds up
  [[-3, -2], -2], // -2.5 rounds up
  [[10, 1, 4, 3], 4], // sorted first: (3 + 4) ÷ 2
])("median(%j) = %s", (values, expected) => {
  expect(median(values)).toBe(expected);
});

const out = (date: string, cents: number, over: Partial<SpendingTransaction> = {}) => ({
  amountCents: -cents,
  date,
  category: "Shopping",
  ...over,
});

test("typical figures come from the earlier months that had spending", () => {
  const pace = buildSpendingPace(
    [
      // This month: only what is dated up to today.
      out("2026-12-01", 3_000),
      out("2026-12-10", 2_000),
      out("2026-12-11", 99_000),
      // November 30,000 (10,000 by the 10th); October 50,000 (20,000 by the 10th).
      out("2026-11-03", 10_000),
      out("2026-11-28", 20_000),
      out("2026-10-10", 20_000),
      out("2026-10-11", 30_000),
      // September had none that counts: a transfer, income, a refund.
      out("2026-09-05", 40_000, { category: "TRANSFER_OUT" }),
      { amountCents: 80_000, date: "2026-09-06", category: "INCOME" },
      // Four months back is outside the history.
      out("2026-08-15", 70_000),
    ],
    "2026-12-10",
  );
  expect(pace).toEqual({
    month: "2026-12",
    dayOfMonth: 10,
    daysInMonth: 31,
    spentCents: 5_000,
    typicalToDateCents: 15_000,
    typicalMonthCents: 40_000,
    projectedCents: 15_500,
    today: "2026-12-10",
  });
});

test("on the 1st the projection is the day's spending times the month's days", () => {
  const pace = buildSpendingPace(
    [out("2027-01-01", 1_234), out("2026-12-31", 5_000)],
    "2027-01-01",
  );
  expect(pace).toMatchObject({
    spentCents: 1_234,
    projectedCents: 1_234 * 31,
    typicalMonthCents: 5_000,
    typicalToDateCents: 0,
  });
});

test("without earlier spending both typical figures are null", () => {
  const pace = buildSpendingPace([], "2024-02-15");
  expect(pace).toMatchObject({
    spentCents: 0,
    projectedCents: 0,
    typicalToDateCents: null,
    typicalMonthCents: null,
    daysInMonth: 29,
  });
});
