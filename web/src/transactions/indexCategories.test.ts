import { expect, test } from "vitest";
import {
  categoryStats,
  deleteImpactText,
  indexCategories,
  pickCategory,
  routedPercent,
  ruleSentence,
  rulesFor,
  ruleTotals,
} from "./indexCategories";
import type { CategoryInfo, Rule } from "./types";

const category = (name: string, extra: Partial<CategoryInfo> = {}): CategoryInfo => ({
  name,
  custom: false,
  transactionCount: 0,
  ruleCount: 0,
  ...extra,
});
const rule = (label: string, categoryName: string, matchCount = 0): Rule => ({
  id: label,
  merchantKey: label.toLowerCase(),
  label,
  category: categoryName,
  matchCount,
});

const categories = [
  category("TRANSPORTATION", { transactionCount: 10 }),
  category("FOOD_AND_DRINK", { transactionCount: 30, ruleCount: 1 }),
  category("Kids", { custom: true }),
  category("Coffee", { custom: true, transactionCount: 6, ruleCount: 2 }),
];
const rules = [
  rule("Starbucks", "Coffee", 4),
  rule("Blue Star", "Coffee", 2),
  rule("Chipotle", "FOOD_AND_DRINK"),
];

test("the index splits the household's own from the bank's, each by label", () => {
  const { mine, plaid } = indexCategories(categories, rules, "");
  expect(mine.map((c) => c.name)).toEqual(["Coffee", "Kids"]);
  expect(plaid.map((c) => c.name)).toEqual(["FOOD_AND_DRINK", "TRANSPORTATION"]);
});

test.each([
  ["a label", " food ", [], ["FOOD_AND_DRINK"]],
  ["a rule's merchant names its category", "STARBUCKS", ["Coffee"], []],
  ["nothing", "zzz", [], []],
])("searching %s", (_, search, mine, plaid) => {
  const index = indexCategories(categories, rules, search);
  expect(index.mine.map((c) => c.name)).toEqual(mine);
  expect(index.plaid.map((c) => c.name)).toEqual(plaid);
});

test("rules of a category: most used first, equal counts by label", () => {
  const tied = [
    rule("Zeta", "X", 3),
    rule("Alpha", "X", 3),
    rule("Most", "X", 9),
    rule("Other", "Y", 99),
  ];
  expect(rulesFor(tied, "X").map((r) => r.label)).toEqual(["Most", "Alpha", "Zeta"]);
});

test("stats and totals", () => {
  expect(categoryStats(categories[3] as CategoryInfo, rules)).toEqual({
    transactions: 6,
    rules: 2,
    routed: 6,
  });
  const totals = ruleTotals(categories, rules);
  expect(totals).toEqual({ transactions: 46, routed: 6, rules: 3, unruled: 2 });
  expect(ruleSentence(totals)).toBe(
    "3 rules route 6 of 46 transactions automatically. 2 categories have no rule.",
  );
  expect(ruleSentence({ transactions: 40, routed: 6, rules: 1, unruled: 7 })).toBe(
    "1 rule routes 6 of 40 transactions automatically. 7 categories have no rule.",
  );
  expect(ruleSentence({ transactions: 40, routed: 6, rules: 2, unruled: 1 })).toBe(
    "2 rules route 6 of 40 transactions automatically. 1 category has no rule.",
  );
  expect(routedPercent({ transactions: 0, routed: 0 })).toBe(0);
  expect(routedPercent({ transactions: 3, routed: 1 })).toBe(33);
});

test.each([
  ["the chosen one", "TRANSPORTATION", "TRANSPORTATION"],
  ["the first of the household's when the chosen is gone", "Gone", "Coffee"],
  ["the first of the household's without a choice", null, "Coffee"],
])("pick: %s", (_, chosen, expected) => {
  expect(pickCategory(categories, chosen)?.name).toBe(expected);
});

test("pick: the first bank category without own ones; none without any", () => {
  expect(pickCategory(categories.slice(0, 2), null)?.name).toBe("FOOD_AND_DRINK");
  expect(pickCategory([], "x")).toBeNull();
});

test.each([
  [0, 0, "Nothing is using it."],
  [1, 2, "1 transaction reverts to its Plaid category, and 2 rules are deleted."],
  [5, 0, "5 transactions revert to their Plaid category."],
  [0, 1, "1 rule is deleted."],
])("deleting with %i transactions and %i rules", (transactionCount, ruleCount, expected) => {
  expect(deleteImpactText(category("Kids", { transactionCount, ruleCount }))).toBe(expected);
});
