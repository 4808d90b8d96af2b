// The tour's categories, merchant rule and merchants, counted from its recent transactions.
import type { CategoryInfo, MerchantOption, Rule } from "../transactions/types";
import { DEMO_CATEGORIES } from "./demoSeeds";
import { demoRows } from "./demoTransactions";

/** Each category with the recent transactions in it; Dining carries the one rule. */
export function demoCategoryDetail(): CategoryInfo[] {
  const rows = demoRows();
  return DEMO_CATEGORIES.map((name) => ({
    name,
    custom: false,
    transactionCount: rows.filter((row) => row.category === name).length,
    ruleCount: name === "Dining" ? 1 : 0,
  }));
}

export function demoRules(): Rule[] {
  return [
    {
      id: "demo-rule-coffee",
      merchantKey: "blue bottle coffee",
      label: "Blue Bottle Coffee",
      category: "Dining",
      matchCount: 6,
    },
  ];
}

/** One option per merchant of the recent list, in order of first appearance. */
export function demoMerchants(): MerchantOption[] {
  const merchants = new Map<string, MerchantOption>();
  for (const row of demoRows()) {
    if (row.merchantKey === null || merchants.has(row.merchantKey)) continue;
    merchants.set(row.merchantKey, {
      merchantKey: row.merchantKey,
      label: row.merchantName ?? row.name,
      transactionCount: 2,
    });
  }
  return [...merchants.values()];
}
