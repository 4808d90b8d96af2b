import { describe, expect, test } from "vitest";
import {
  candidateSource,
  debtCandidates,
  manualDebtAccounts,
  securedByMap,
} from "./debtCandidates";
import type { Account, ManualGroup, PlaidItem } from "./types";

function account(id: string, type: string): Account {
  return {
    id,
    name: id,
    type,
    subtype: null,
    mask: null,
    currentCents: 100,
    availableCents: null,
    interestRateBps: null,
  };
}

const items: PlaidItem[] = [
  {
    id: "item-1",
    institutionName: "Chase",
    status: "ACTIVE",
    newAccountsAvailable: false,
    consentExpiresAt: null,
    accountCount: 3,
    lastSyncedAt: null,
    accounts: [
      account("checking", "depository"),
      account("mortgage", "loan"),
      account("card", "credit"),
    ],
  },
];

const manual = (id: string, name: string, type: string, securedIds: string[] = []) => ({
  id,
  name,
  kind: "PROPERTY" as const,
  type,
  balanceMode: "VALUATION" as const,
  currentCents: 5,
  details: null,
  securedDebts: securedIds.map((debt) => ({
    id: debt,
    name: debt,
    institutionName: "",
    currentCents: null,
    interestRateBps: null,
  })),
  equityCents: null,
});

const groups: ManualGroup[] = [
  {
    kind: "PROPERTY",
    label: "Property",
    totalCents: 0,
    accounts: [
      manual("house", "Home", "other", ["mortgage"]),
      manual("cabin", "Cabin", "other", ["card"]),
    ],
  },
  {
    kind: "LOAN",
    label: "Loans",
    totalCents: 0,
    accounts: [manual("family", "Family loan", "loan")],
  },
];

describe("debt candidates", () => {
  const secured = securedByMap(groups);
  const manualDebts = manualDebtAccounts(groups);

  test("drops the debts securing this asset and names the asset of the others", () => {
    const candidates = debtCandidates(items, manualDebts, "house", secured);
    expect(
      candidates.map((candidate) => [candidate.account.id, candidateSource(candidate)]),
    ).toEqual([
      ["card", "Chase · already secured by Cabin"],
      ["family", "Manual"],
    ]);
  });

  test("a new asset excludes nothing", () => {
    expect(debtCandidates(items, manualDebts, null, secured).map((c) => c.account.id)).toEqual([
      "mortgage",
      "card",
      "family",
    ]);
  });

  test("manual debts take the bank account shape", () => {
    expect(manualDebts).toEqual([
      {
        id: "family",
        name: "Family loan",
        type: "loan",
        currentCents: 5,
        mask: null,
        subtype: null,
        availableCents: null,
        interestRateBps: null,
      },
    ]);
  });
});
