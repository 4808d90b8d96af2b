import { describe, expect, it, test } from "vitest";
import {
  type BalanceAccount,
  detailSummary,
  hasDetailFields,
  isSecurableKind,
  manualAsAccount,
  manualKindDefaults,
  manualKinds,
  signedBalance,
  splitAssetsDebts,
  sumBalances,
} from "./accounts";

describe("balances", () => {
  test.each([
    [{ type: "credit", currentCents: 2500 }, -2500],
    [{ type: "credit", currentCents: -300 }, 300],
    [{ type: "loan", currentCents: null }, 0],
    [{ type: "loan", currentCents: 0 }, 0],
    [{ type: "depository", currentCents: 1200 }, 1200],
    [{ type: "investment" }, 0],
  ] satisfies [BalanceAccount, number][])("signedBalance(%o) = %d", (account, cents) => {
    expect(Object.is(signedBalance(account), cents)).toBe(true);
  });

  it("sums signed balances and orders assets high to low, debts largest first, ties stable", () => {
    const accounts = [
      { id: "a", type: "depository", currentCents: 100 },
      { id: "b", type: "credit", currentCents: 500 },
      { id: "c", type: "investment", currentCents: 900 },
      { id: "d", type: "other", currentCents: 100 },
      { id: "e", type: "loan", currentCents: 9000 },
      { id: "f", type: "credit", currentCents: 500 },
    ];
    expect(sumBalances(accounts)).toBe(100 - 500 + 900 + 100 - 9000 - 500);
    expect(sumBalances([])).toBe(0);
    const { assets, debts } = splitAssetsDebts(accounts);
    expect(assets.map((a) => a.id)).toEqual(["c", "a", "d"]);
    expect(debts.map((a) => a.id)).toEqual(["e", "b", "f"]);
  });

  it("gives a manual account the bank-account fields it lacks", () => {
    expect(manualAsAccount({ id: "m", type: "other", currentCents: 5 })).toEqual({
      id: "m",
      type: "other",
      currentCents: 5,
      mask: null,
      subtype: null,
      availableCents: null,
      interestRateBps: null,
    });
  });
});

describe("manual kinds", () => {
  it("gives each kind its new-account defaults; a credit-card loan is a credit account", () => {
    expect(manualKinds.map((kind) => manualKindDefaults(kind))).toEqual([
      { type: "depository", balanceMode: "LEDGER" },
      { type: "other", balanceMode: "VALUATION" },
      { type: "other", balanceMode: "VALUATION" },
      { type: "investment", balanceMode: "VALUATION" },
      { type: "loan", balanceMode: "VALUATION" },
      { type: "other", balanceMode: "VALUATION" },
    ]);
    expect(manualKindDefaults("LOAN", "CREDIT")).toEqual({
      type: "credit",
      balanceMode: "VALUATION",
    });
    expect(manualKindDefaults("OTHER", "CREDIT").type).toBe("other");
    expect(manualKinds.filter(isSecurableKind)).toEqual(["PROPERTY", "VEHICLE"]);
    expect(manualKinds.filter(hasDetailFields)).toEqual(["PROPERTY", "VEHICLE"]);
  });

  test.each([
    [
      "VEHICLE",
      { year: 2019, make: "Toyota", model: " Corolla ", bodyType: "" },
      "2019 · Toyota · Corolla",
    ],
    ["VEHICLE", { make: "  " }, null],
    [
      "PROPERTY",
      { address: "1 Main St", city: "Springfield", state: "IL", postalCode: "62701" },
      "1 Main St, Springfield, IL 62701",
    ],
    ["PROPERTY", { city: "Springfield", postalCode: "62701" }, "Springfield, 62701"],
    ["PROPERTY", { address: "1 Main St" }, "1 Main St"],
    ["PROPERTY", null, null],
    ["CASH", { address: "1 Main St" }, null],
  ] as const)("detailSummary(%s, %o) = %s", (kind, details, summary) => {
    expect(detailSummary(kind, details)).toBe(summary);
  });
});
