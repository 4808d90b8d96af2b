import { expect, test } from "vitest";
import type { Account, ManualGroup, PlaidItem } from "../accounts/types";
import { overviewTotals } from "./overviewTotals";

const account = (id: string, type: string, currentCents: number | null): Account => ({
  id,
  name: id,
  type,
  subtype: null,
  mask: null,
  currentCents,
  availableCents: null,
  interestRateBps: null,
});

const item = (accounts: Account[]): PlaidItem => ({
  id: "i",
  institutionName: "Bank",
  status: "ACTIVE",
  newAccountsAvailable: false,
  consentExpiresAt: null,
  accountCount: accounts.length,
  lastSyncedAt: null,
  accounts,
});

const group: ManualGroup = {
  kind: "CASH",
  label: "Cash",
  totalCents: 50_00,
  accounts: [
    {
      id: "m",
      name: "Envelope",
      kind: "CASH",
      type: "depository",
      balanceMode: "LEDGER",
      currentCents: 50_00,
      details: null,
      securedDebts: [],
      equityCents: null,
    },
  ],
};

test.each([
  ["nothing at all", [], [], { netCents: 0, assetCents: 0, debtCents: 0, accountCount: 0 }],
  [
    "a debt counts negative; an account without a balance counts only in the number",
    [
      item([
        account("c", "depository", 1_000_00),
        account("k", "credit", 300_00),
        account("n", "investment", null),
      ]),
    ],
    [group],
    { netCents: 750_00, assetCents: 1_050_00, debtCents: -300_00, accountCount: 4 },
  ],
])("%s", (_, items, groups, totals) => {
  expect(overviewTotals(items, groups)).toEqual(totals);
});
