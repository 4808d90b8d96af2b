import { expect, test } from "vitest";
import { periodDays, toMonthlyCents } from "./frequency";

test.each([
  ["WEEKLY", 1_000, 4_333],
  ["BIWEEKLY", 1_000, 2_167],
  // 27 × (26 ÷ 12) is 58.4999…, so the factor taken first rounds down where 27 × 26 ÷ 12 would not.
  ["BIWEEKLY", 27, 58],
  ["SEMI_MONTHLY", -1_234, -2_468],
  ["MONTHLY", 999, 999],
  ["ANNUALLY", 12_000, 1_000],
  ["ANNUALLY", 6, 1], // 0.5 rounds up
  ["ANNUALLY", -6, 0], // -0.5 rounds up to 0, never -0
  ["UNKNOWN", 5_000, 0],
  ["FORTNIGHTLY", 5_000, 0],
  ["constructor", 5_000, 0],
])("toMonthlyCents(%s, %d) = %d", (frequency, amount, expected) => {
  expect(Object.is(toMonthlyCents(frequency, amount), expected)).toBe(true);
});

test.each([
  ["WEEKLY", 7],
  ["BIWEEKLY", 14],
  ["SEMI_MONTHLY", 15],
  ["MONTHLY", 30],
  ["ANNUALLY", 365],
  ["UNKNOWN", null],
  ["toString", null],
])("periodDays(%s) = %s", (frequency, expected) => {
  expect(periodDays(frequency)).toBe(expected);
});
