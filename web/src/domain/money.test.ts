import { describe, expect, test } from "vitest";
import { amountInputText, formatApr, formatMoney } from "./money";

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

describe("amountInputText", () => {
  test.each([
    [123400, false, "1234"],
    [123456, false, "1234.56"],
    [5, false, "0.05"],
    [50, false, "0.50"],
    [-250, false, "-2.50"],
    [0, false, "0"],
    [-4200, false, "-42"],
    [4200, true, "42.00"],
    [5, true, "0.05"],
    [0, true, "0.00"],
    [-1250, true, "-12.50"],
  ])("%d (fixed %s) is %s", (cents, fixed, text) => {
    expect(amountInputText(cents, { fixed })).toBe(text);
  });
});

describe("formatApr", () => {
  test.each([
    [2_399, "23.99%"],
    [2_400, "24%"],
    [2_450, "24.5%"],
    [610, "6.1%"],
    [612, "6.12%"],
    [0, "0%"],
    [1, "0.01%"],
    [null, "—"],
  ])("%s is %s", (bps, text) => {
    expect(formatApr(bps)).toBe(text);
  });
});
