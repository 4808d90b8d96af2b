import { expect, test } from "vitest";
import { categoryLabel } from "./categories";

test.each([
  ["Groceries", "Groceries"],
  ["RENT_AND_UTILITIES", "Rent and utilities"],
  ["FOOD_AND_DRINK", "Food and drink"],
  ["A__B", "A__B"],
  ["_TRAVEL", "_TRAVEL"],
  ["TAXES2", "Taxes2"],
  ["", "Uncategorized"],
  [null, "Uncategorized"],
])("categoryLabel(%s) = %s", (category, label) => {
  expect(categoryLabel(category)).toBe(label);
});
