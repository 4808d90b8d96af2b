// The debts a property or vehicle can be secured by: bank debts and manual ones, each with the
// asset it already secures.
import { isDebtAccount, manualAsAccount, manualInstitutionName } from "../domain/accounts";
import type { Account, ManualAccount, ManualGroup, PlaidItem, SecuringAsset } from "./types";

export type DebtCandidate = {
  account: Account;
  institutionName: string;
  /** The asset this debt already secures, if any. */
  securing: SecuringAsset | null;
};

/** Debt id -> the manual asset it secures. */
export function securedByMap(groups: readonly ManualGroup[]): Map<string, SecuringAsset> {
  const map = new Map<string, SecuringAsset>();
  for (const group of groups) {
    for (const asset of group.accounts) {
      if (isDebtAccount(asset)) continue;
      for (const debt of asset.securedDebts) map.set(debt.id, { id: asset.id, name: asset.name });
    }
  }
  return map;
}

export function manualAccountShape(account: ManualAccount): Account {
  return manualAsAccount({
    id: account.id,
    name: account.name,
    type: account.type,
    currentCents: account.currentCents,
  });
}

/** The manual accounts that are debts, in `Account` shape. */
export function manualDebtAccounts(groups: readonly ManualGroup[]): Account[] {
  return groups.flatMap((group) =>
    group.accounts.filter((account) => isDebtAccount(account)).map(manualAccountShape),
  );
}

/** Every debt that may secure the asset (null while it does not exist yet). */
export function debtCandidates(
  items: readonly PlaidItem[],
  manualDebts: readonly Account[],
  assetId: string | null,
  securedByAsset: ReadonlyMap<string, SecuringAsset>,
): DebtCandidate[] {
  const all = [
    ...items.flatMap((item) =>
      item.accounts
        .filter((account) => isDebtAccount(account))
        .map((account) => ({ account, institutionName: item.institutionName })),
    ),
    ...manualDebts.map((account) => ({ account, institutionName: manualInstitutionName })),
  ];
  return all
    .map((candidate) => ({
      ...candidate,
      securing: securedByAsset.get(candidate.account.id) ?? null,
    }))
    .filter((candidate) => assetId === null || candidate.securing?.id !== assetId);
}

/** "Chase · already secured by Maple Street home". */
export function candidateSource(candidate: DebtCandidate): string {
  return candidate.securing
    ? `${candidate.institutionName} · already secured by ${candidate.securing.name}`
    : candidate.institutionName;
}
