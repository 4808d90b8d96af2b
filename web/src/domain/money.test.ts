import { describe, expect, test } from "vitest";
import { amountInputText, centsToInput, formatApr, formatMoney, rateText } from "./money";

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

describe("an amount field's text", () => {
  test.each([
    [123400, "1234", "1234.00"],
    [123456, "1234.56", "1234.56"],
    [5, "0.05", "0.05"],
    [50, "0.50", "0.50"],
    [-250, "-2.50", "-2.50"],
    [0, "0", "0.00"],
    [-4200, "-42", "-42.00"],
  ])("%d cents: centsToInput %s, fixed %s", (cents, plain, fixed) => {
    expect(centsToInput(cents)).toBe(plain);
    expect(amountInputText(cents)).toBe(plain);
    expect(amountInputText(cents, { fixed: true })).toBe(fixed);
  });
});

describe("rates: two decimals on the account pages, no trailing zeros on the debts pages", () => {
  test.each([
    [610, "6.10%", "6.1%"],
    [612, "6.12%", "6.12%"],
    [2_399, "23.99%", "23.99%"],
    [2_400, "24.00%", "24%"],
    [2_450, "24.50%", "24.5%"],
    [0, "0.00%", "0%"],
    [1, "0.01%", "0.01%"],
    [1_000_000, "10000.00%", "10000%"],
  ])("%i bps: formatApr %s, rateText %s", (bps, apr, rate) => {
    expect(formatApr(bps)).toBe(apr);
    expect(rateText(bps)).toBe(rate);
  });

  test("no rate known reads as a dash on the debts pages", () => {
    expect(rateText(null)).toBe("—");
  });
});
