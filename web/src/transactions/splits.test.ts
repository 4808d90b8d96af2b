import { expect, test } from "vitest";
import {
  newSplitDrafts,
  splitAmountCents,
  splitAmountText,
  splitDraftsOf,
  splitPartsOf,
  splitRemainder,
} from "./splits";

test.each([
  ["12.345", 1_235],
  ["1.005", 101],
  ["0.285", 29],
  ["42", 4_200],
  ["-30", 3_000],
  [" 12.5 ", 1_250],
  [".5", 50],
  ["12.", 1_200],
  ["", 0],
  ["abc", 0],
  ["1,000", 0],
  ["1,234.56", 0],
  ["$5", 0],
  ["Infinity", 0],
  ["1e2", 10_000],
  ["1e1", 1_000],
  ["1.2345e1", 1_235],
  ["1.005e0", 101],
  ["0.0049", 0],
  ["0.005", 1],
])("%j counts as %i cents", (text, cents) => {
  expect(splitAmountCents(text)).toBe(cents);
});

test("splitting -$42.00: 30 and 12 allocate it all and save negative parts", () => {
  const drafts = newSplitDrafts(-4_200, "FOOD_AND_DRINK");
  expect(drafts).toEqual([
    { category: "FOOD_AND_DRINK", amount: "42.00" },
    { category: null, amount: "" },
  ]);
  const typed = [
    { category: "FOOD_AND_DRINK", amount: "30" },
    { category: null, amount: "12" },
  ];
  expect(splitRemainder(typed, -4_200)).toBe(0);
  expect(splitPartsOf(typed, -4_200)).toEqual([
    { category: "FOOD_AND_DRINK", amountCents: -3_000 },
    { category: null, amountCents: -1_200 },
  ]);
  expect(splitRemainder([typed[0] as never, { category: null, amount: "15" }], -4_200)).toBe(-300);
});

test("parts read back as drafts", () => {
  expect(splitAmountText(-5)).toBe("0.05");
  expect(splitAmountText(4_200)).toBe("42.00");
  expect(splitDraftsOf([{ category: "Kids", amountCents: -1_250 }])).toEqual([
    { category: "Kids", amount: "12.50" },
  ]);
});
