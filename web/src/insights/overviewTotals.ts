// The dashboard's sums: net worth with its assets and debts, and how many accounts there are.
import { allAccounts } from "../accounts/accountsSummary";
import type { ManualGroup, PlaidItem } from "../accounts/types";
import { splitAssetsDebts, sumBalances } from "../domain/accounts";

export type OverviewTotals = {
  netCents: number;
  assetCents: number;
  /** Negative: what is owed. */
  debtCents: number;
  /** Every account, those without a balance too. */
  accountCount: number;
};

/**
 * `manualInTotals` false leaves the manual accounts out of the sums (their last load failed)
 * while they still count among the accounts.
 */
export function overviewTotals(
  items: readonly PlaidItem[],
  groups: readonly ManualGroup[],
  manualInTotals = true,
): OverviewTotals {
  const accounts = allAccounts(items, groups);
  const summed = manualInTotals ? accounts : allAccounts(items, []);
  const valued = summed.filter((account) => account.currentCents !== null);
  const { assets, debts } = splitAssetsDebts(valued);
  return {
    netCents: sumBalances(valued),
    assetCents: sumBalances(assets),
    debtCents: sumBalances(debts),
    accountCount: accounts.length,
  };
}
