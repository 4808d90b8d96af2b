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

export function overviewTotals(
  items: readonly PlaidItem[],
  groups: readonly ManualGroup[],
): OverviewTotals {
  const accounts = allAccounts(items, groups);
  const valued = accounts.filter((account) => account.currentCents !== null);
  const { assets, debts } = splitAssetsDebts(valued);
  return {
    netCents: sumBalances(valued),
    assetCents: sumBalances(assets),
    debtCents: sumBalances(debts),
    accountCount: accounts.length,
  };
}
