// What the categories and rules page computes from its three lists.
import { categoryLabel } from "../domain/categories";
import type { CategoryInfo, Rule } from "./types";

export type CategoryIndexGroups = { mine: CategoryInfo[]; plaid: CategoryInfo[] };

function byLabel(a: CategoryInfo, b: CategoryInfo): number {
  return categoryLabel(a.name).localeCompare(categoryLabel(b.name));
}

/** The categories a search keeps, the household's own apart from the bank's, each by label. */
export function indexCategories(
  categories: readonly CategoryInfo[],
  rules: readonly Rule[],
  search: string,
): CategoryIndexGroups {
  const needle = search.trim().toLowerCase();
  const kept = categories.filter(
    (category) =>
      !needle ||
      categoryLabel(category.name).toLowerCase().includes(needle) ||
      rules.some(
        (rule) => rule.category === category.name && rule.label.toLowerCase().includes(needle),
      ),
  );
  return {
    mine: kept.filter((category) => category.custom).sort(byLabel),
    plaid: kept.filter((category) => !category.custom).sort(byLabel),
  };
}

/** A category's rules, the most used first, ties by label. */
export function rulesFor(rules: readonly Rule[], name: string): Rule[] {
  return rules
    .filter((rule) => rule.category === name)
    .sort((a, b) => b.matchCount - a.matchCount || a.label.localeCompare(b.label));
}

export function categoryStats(
  category: CategoryInfo,
  rules: readonly Rule[],
): { transactions: number; rules: number; routed: number } {
  const own = rules.filter((rule) => rule.category === category.name);
  return {
    transactions: category.transactionCount,
    rules: own.length,
    routed: own.reduce((sum, rule) => sum + rule.matchCount, 0),
  };
}

export function ruleTotals(
  categories: readonly CategoryInfo[],
  rules: readonly Rule[],
): { transactions: number; routed: number; rules: number; unruled: number } {
  return {
    transactions: categories.reduce((sum, category) => sum + category.transactionCount, 0),
    routed: rules.reduce((sum, rule) => sum + rule.matchCount, 0),
    rules: rules.length,
    unruled: categories.filter((category) => category.ruleCount === 0).length,
  };
}

/** The chosen category when it exists, else the first of the household's own, else the bank's. */
export function pickCategory(
  categories: readonly CategoryInfo[],
  chosen: string | null,
): CategoryInfo | null {
  const found = chosen === null ? undefined : categories.find((c) => c.name === chosen);
  if (found) return found;
  const { mine, plaid } = indexCategories(categories, [], "");
  return mine[0] ?? plaid[0] ?? null;
}

/** What deleting a category takes with it, in one sentence. */
export function deleteImpactText(category: CategoryInfo): string {
  const parts: string[] = [];
  const n = category.transactionCount;
  if (n === 1) parts.push("1 transaction reverts to its Plaid category");
  else if (n > 1) parts.push(`${n} transactions revert to their Plaid category`);
  const r = category.ruleCount;
  if (r === 1) parts.push("1 rule is deleted");
  else if (r > 1) parts.push(`${r} rules are deleted`);
  return parts.length ? `${parts.join(", and ")}.` : "Nothing is using it.";
}

/** The header's sentence: "1 rule routes 6 of 40 transactions automatically. 7 categories have no rule." */
export function ruleSentence(totals: ReturnType<typeof ruleTotals>): string {
  const one = totals.rules === 1;
  let sentence = `${totals.rules} rule${one ? "" : "s"} route${one ? "s" : ""} ${totals.routed} of ${totals.transactions} transactions automatically.`;
  if (totals.unruled > 0) {
    sentence += ` ${totals.unruled} ${totals.unruled === 1 ? "category has no rule." : "categories have no rule."}`;
  }
  return sentence;
}

/** The share of transactions routed by a rule, in whole percent. */
export function routedPercent(totals: { transactions: number; routed: number }): number {
  return totals.transactions > 0 ? Math.round((totals.routed / totals.transactions) * 100) : 0;
}
