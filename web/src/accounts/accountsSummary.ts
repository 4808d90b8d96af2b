// The accounts page's sums and the words of its summary lines. `allAccounts` is also used by the
// overview dashboard.

import { manualAsAccount, splitAssetsDebts, sumBalances } from "../domain/accounts";
import { formatMoney } from "../domain/money";
import type { Account, ManualGroup, PlaidItem } from "./types";

export type NetWorthSummary = {
  netWorthCents: number;
  /** "$1,000.00 assets · -$500.00 debts", or null when there is no debt. */
  split: string | null;
  /** "Across 2 accounts · 1 institution". */
  across: string;
};

function counted(n: number, noun: string): string {
  return `${n} ${noun}${n === 1 ? "" : "s"}`;
}

/** Every account of the page in `Account` shape: bank accounts first, then manual ones. */
export function allAccounts(
  items: readonly PlaidItem[],
  groups: readonly ManualGroup[],
): Account[] {
  return [
    ...items.flatMap((item) => item.accounts),
    ...groups.flatMap((group) =>
      group.accounts.map((account) =>
        manualAsAccount({
          id: account.id,
          name: account.name,
          type: account.type,
          currentCents: account.currentCents,
        }),
      ),
    ),
  ];
}

export function netWorthSummary(
  items: readonly PlaidItem[],
  groups: readonly ManualGroup[],
): NetWorthSummary {
  const accounts = allAccounts(items, groups);
  const valued = accounts.filter((account) => account.currentCents !== null);
  const { assets, debts } = splitAssetsDebts(valued);
  const debtCents = sumBalances(debts);
  const across = `Across ${counted(accounts.length, "account")}${
    items.length > 0 ? ` · ${counted(items.length, "institution")}` : ""
  }`;
  return {
    netWorthCents: sumBalances(valued),
    split:
      debtCents === 0
        ? null
        : `${formatMoney(sumBalances(assets))} assets · ${formatMoney(debtCents)} debts`,
    across,
  };
}

/** The detail of a Sync All that partly failed; the noun follows the total. */
export function syncFailureMessage(failed: number, total: number): string {
  return `${failed} of ${total} ${total === 1 ? "institution" : "institutions"} couldn't sync`;
}

/** "3 accounts", for the status line and the disconnect question. */
export function accountCountText(n: number): string {
  return counted(n, "account");
}
