import { describe, expect, test } from "vitest";
import { formatMoney } from "./money";

describe("formatMoney", () => {
  test.each([
    [123456, "$1,234.56"],
    [-5, "-$0.05"],
    [0, "$0.00"],
    [-0, "$0.00"],
    [-0.4, "$0.00"],
    [-123456789, "-$1,234,567.89"],
    [100, "$1.00"],
  ])("%d cents → %s", (cents, text) => {
    expect(formatMoney(cents)).toBe(text);
  });
});
