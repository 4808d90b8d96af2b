import { describe, expect, test } from "vitest";
import { netWorthSummary, syncFailureMessage } from "./accountsSummary";
import type { Account, ManualGroup, PlaidItem } from "./types";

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
  id: "item-1",
  institutionName: "Chase",
  status: "ACTIVE",
  newAccountsAvailable: false,
  consentExpiresAt: null,
  accountCount: accounts.length,
  lastSyncedAt: null,
  accounts,
});

describe("net worth summary", () => {
  test("a debt, a checking account and one account without a value", () => {
    const summary = netWorthSummary(
      [item([account("card", "credit", 50_000), account("checking", "depository", 100_000)])],
      [
        {
          kind: "OTHER",
          label: "Other",
          totalCents: 0,
          accounts: [
            {
              id: "art",
              name: "Art",
              kind: "OTHER",
              type: "other",
              balanceMode: "VALUATION",
              currentCents: null,
              details: null,
              securedDebts: [],
              equityCents: null,
            },
          ],
        },
      ] satisfies ManualGroup[],
    );
    expect(summary).toEqual({
      netWorthCents: 50_000,
      split: "$1,000.00 assets · -$500.00 debts",
      across: "Across 3 accounts · 1 institution",
    });
  });

  test("without debts and connections there is no split and no institution count", () => {
    expect(netWorthSummary([], [])).toEqual({
      netWorthCents: 0,
      split: null,
      across: "Across 0 accounts",
    });
  });
});

test.each([
  [1, 3, "1 of 3 institutions couldn't sync"],
  [1, 1, "1 of 1 institution couldn't sync"],
  [2, 2, "2 of 2 institutions couldn't sync"],
])("sync failure %i of %i", (failed, total, text) => {
  expect(syncFailureMessage(failed, total)).toBe(text);
});
