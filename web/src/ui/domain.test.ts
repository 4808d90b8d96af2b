import { describe, expect, it, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  addDays,
  addMonths,
  type BalanceAccount,
  categoryLabel,
  cropSquare,
  detailSummary,
  exportFileName,
  formatMoney,
  isSecurableKind,
  isTransfer,
  localDateString,
  manualAsAccount,
  manualKindDefaults,
  manualKinds,
  monthDayCount,
  monthlyCashFlow,
  monthName,
  monthRange,
  outflowCents,
  outflowParts,
  periodStart,
  type SpendingTransaction,
  shortMonthName,
  signedBalance,
  splitAssetsDebts,
  sumBalances,
  summarizeSpending,
  syncAge,
  validateSplit,
} from "./domain";

describe("formatMoney", () => {
  test.each([
    [123456, "$1,234.56"],
    [-5, "-$0.05"],
    [0, "$0.00"],
    [-0, "$0.00"],
    [-0.4, "$0.00"],
    [-123456789, "-$1,234,567.89"],
    [100, "$1.00"],
  ])("%d cents → %s", (cents, text) => {
    expect(formatMoney(cents)).toBe(text);
  });
});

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

describeInZones("dates", (zone) => {
  test.each([
    ["2024-03-09", 1, "2024-03-10"],
    ["2024-03-10", 1, "2024-03-11"],
    ["2024-11-03", -1, "2024-11-02"],
    ["2024-03-01", -1, "2024-02-29"],
    ["2023-03-01", -1, "2023-02-28"],
    ["2024-12-31", 1, "2025-01-01"],
    ["2024-01-15", -400, "2022-12-11"],
    ["2024-01-15", 0, "2024-01-15"],
  ])("addDays(%s, %d) = %s", (date, n, result) => {
    expect(addDays(date, n)).toBe(result);
  });

  test.each([
    ["2024-01", -1, "2023-12"],
    ["2024-12", 1, "2025-01"],
    ["2024-05", -17, "2022-12"],
    ["2024-05", 24, "2026-05"],
  ])("addMonths(%s, %d) = %s", (month, n, result) => {
    expect(addMonths(month, n)).toBe(result);
  });

  test.each([
    ["2023-02", 28, "2023-02-28"],
    ["2024-02", 29, "2024-02-29"],
    ["1900-02", 28, "1900-02-28"],
    ["2000-02", 29, "2000-02-29"],
    ["2024-04", 30, "2024-04-30"],
    ["2024-12", 31, "2024-12-31"],
  ])("%s has %d days and ends on %s", (month, days, last) => {
    expect(monthDayCount(month)).toBe(days);
    expect(monthRange(month)).toEqual({ from: `${month}-01`, to: last });
  });

  it("starts each history period its length before the date", () => {
    expect(periodStart("1m", "2024-03-31")).toBe("2024-03-01");
    expect(periodStart("3m", "2024-03-31")).toBe("2024-01-01");
    expect(periodStart("1y", "2024-03-31")).toBe("2023-04-01");
  });

  it("takes today from the local calendar", () => {
    expect(localDateString(new Date(2024, 2, 10, 0, 30))).toBe("2024-03-10");
    // 03:00 UTC on New Year's Day is still New Year's Eve in New York.
    const instant = new Date(Date.UTC(2024, 0, 1, 3));
    expect(localDateString(instant)).toBe(
      zone === "America/New_York" ? "2023-12-31" : "2024-01-01",
    );
  });
});

test.each([
  ["2024-01", "Jan", "January"],
  ["2024-09", "Sep", "September"],
  ["2024-12", "Dec", "December"],
])("month names of %s", (month, short, long) => {
  expect(shortMonthName(month)).toBe(short);
  expect(monthName(month)).toBe(long);
});

test.each([
  ["Groceries", "Groceries"],
  ["RENT_AND_UTILITIES", "Rent and utilities"],
  ["FOOD_AND_DRINK", "Food and drink"],
  ["A__B", "A__B"],
  ["_TRAVEL", "_TRAVEL"],
  ["TAXES2", "Taxes2"],
  ["", "Uncategorized"],
  [null, "Uncategorized"],
])("categoryLabel(%s) = %s", (category, label) => {
  expect(categoryLabel(category)).toBe(label);
});

const tx = (amountCents: number, rest: Partial<SpendingTransaction> = {}): SpendingTransaction => ({
  amountCents,
  date: "2024-03-05",
  category: "GENERAL_MERCHANDISE",
  ...rest,
});

describe("transfers and outflow", () => {
  test.each([
    ["transfer out", tx(-500, { category: "TRANSFER_OUT" }), true, 0],
    ["transfer in", tx(500, { category: "TRANSFER_IN" }), true, 0],
    [
      "card payment",
      tx(-500, {
        category: "LOAN_PAYMENTS",
        categoryDetailed: "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
      }),
      true,
      0,
    ],
    [
      "mortgage payment",
      tx(-500, { category: "LOAN_PAYMENTS", categoryDetailed: "LOAN_PAYMENTS_MORTGAGE_PAYMENT" }),
      false,
      500,
    ],
    ["paired ordinary spending", tx(-500, { paired: true }), true, 0],
    [
      "split transfer",
      tx(-500, {
        category: "TRANSFER_OUT",
        splits: [
          { amountCents: -300, category: "RENT" },
          { amountCents: -200, category: null },
        ],
      }),
      false,
      500,
    ],
    ["income", tx(700), false, 0],
    ["spending", tx(-700), false, 700],
  ])("%s", (_name, transaction, transfer, outflow) => {
    expect(isTransfer(transaction)).toBe(transfer);
    expect(outflowCents(transaction)).toBe(outflow);
  });

  it("splits outflow by the parts of a split transaction", () => {
    const split = tx(-500, {
      splits: [
        { amountCents: -300, category: "RENT" },
        { amountCents: -200, category: null },
      ],
    });
    expect(outflowParts(split)).toEqual([
      { category: "RENT", cents: 300 },
      { category: null, cents: 200 },
    ]);
    expect(outflowParts(tx(-40))).toEqual([{ category: "GENERAL_MERCHANDISE", cents: 40 }]);
    expect(outflowParts(tx(40))).toEqual([]);
    expect(outflowParts(tx(-40, { category: "TRANSFER_OUT" }))).toEqual([]);
  });
});

describe("summarizeSpending", () => {
  it("totals money in and out, transfers apart, categories largest first with ties in order", () => {
    const summary = summarizeSpending(
      [
        tx(-300, { category: "A" }),
        tx(-1000, { category: "TRANSFER_OUT" }),
        tx(250, { category: "TRANSFER_IN", paired: true }),
        tx(-200, { category: "B" }),
        tx(-100, { category: "C" }),
        tx(5000, { category: "INCOME" }),
        tx(900, { category: null }),
        tx(-700, {
          splits: [
            { amountCents: -100, category: "B" },
            { amountCents: -600, category: null },
          ],
        }),
        tx(-50, { category: "" }),
      ],
      2,
    );
    expect(summary).toEqual({
      inCents: 5900,
      outCents: 1350,
      netCents: 4550,
      transferCents: 1250,
      count: 9,
      topCategories: [
        { category: "A", cents: 300 },
        { category: "B", cents: 300 },
      ],
      uncategorizedCount: 3,
      uncategorizedOutCents: 650,
    });
  });

  it("keeps four top categories by default and is all zero for no transactions", () => {
    const many = ["A", "B", "C", "D", "E"].map((category) => tx(-100, { category }));
    expect(summarizeSpending(many).topCategories.map((c) => c.category)).toEqual([
      "A",
      "B",
      "C",
      "D",
    ]);
    expect(summarizeSpending([])).toMatchObject({ inCents: 0, outCents: 0, count: 0 });
  });
});

describe("monthlyCashFlow", () => {
  it("fills the twelve months up to today's, skipping the future, transfers and older months", () => {
    const months = monthlyCashFlow(
      [
        tx(-100, { date: "2024-03-05" }),
        tx(400, { date: "2024-03-01" }),
        tx(-999, { date: "2024-03-06" }),
        tx(-999, { date: "2023-02-28" }),
        tx(-999, { date: "2024-03-02", category: "TRANSFER_OUT" }),
        tx(-70, { date: "2023-04-01" }),
      ],
      "2024-03-05",
    );
    expect(months.map((m) => m.month)).toEqual([
      "2023-04",
      "2023-05",
      "2023-06",
      "2023-07",
      "2023-08",
      "2023-09",
      "2023-10",
      "2023-11",
      "2023-12",
      "2024-01",
      "2024-02",
      "2024-03",
    ]);
    expect(months[0]).toEqual({
      month: "2023-04",
      inCents: 0,
      outCents: 70,
      netCents: -70,
      partial: false,
    });
    expect(months[11]).toEqual({
      month: "2024-03",
      inCents: 400,
      outCents: 100,
      netCents: 300,
      partial: true,
    });
    expect(months.filter((m) => m.partial)).toHaveLength(1);
  });
});

test.each([
  [-1000, [-600, -400], null],
  [-1000, [-1400, 400], "Every part must match the transaction direction"],
  [-1000, [-1000], "A split needs at least 2 parts"],
  [-1000, [], "A split needs at least 2 parts"],
  [-1000, [-1000, 0], "Every part needs an amount"],
  [0, [5, -5], "Every part must match the transaction direction"],
  [-1000, [-600, -300], "Parts must add up to the transaction amount"],
  [1000, [600, 400], null],
])("validateSplit(%d, %j) = %s", (amount, parts, message) => {
  expect(
    validateSplit(
      amount,
      parts.map((amountCents) => ({ amountCents })),
    ),
  ).toBe(message);
});

test.each([
  [
    { from: "2024-01-01", to: "2024-01-31" },
    "csv",
    "talvik-transactions-2024-01-01-to-2024-01-31.csv",
  ],
  [{ from: "2024-01-01", to: "" }, "csv", "talvik-transactions-since-2024-01-01.csv"],
  [{ from: "", to: "2024-01-31" }, "json", "talvik-transactions-through-2024-01-31.json"],
  [{ from: "", to: "" }, "csv", "talvik-transactions.csv"],
] as const)("exportFileName(%o, %s) = %s", (range, extension, name) => {
  expect(exportFileName(range, extension)).toBe(name);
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

test.each([
  [400, 300, { x: 0.5, y: 0.5, zoom: 2 }, { left: 125, top: 75, width: 150, height: 150 }],
  [400, 300, { x: 0.5, y: 0.5, zoom: 1 }, { left: 50, top: 0, width: 300, height: 300 }],
  [300, 400, { x: 0, y: 1, zoom: 1 }, { left: 0, top: 100, width: 300, height: 300 }],
  [1, 1, { x: 0.5, y: 0.5, zoom: 4 }, { left: 0, top: 0, width: 1, height: 1 }],
])("cropSquare(%d, %d, %o)", (width, height, crop, square) => {
  expect(cropSquare(width, height, crop)).toEqual(square);
});

describe("syncAge", () => {
  const now = Date.UTC(2024, 5, 1, 12);
  const ago = (seconds: number) => new Date(now - seconds * 1000).toISOString();
  test.each([
    [null, "Never synced"],
    ["not a date", "Never synced"],
    [ago(-30), "Just now"],
    [ago(59.4), "Just now"],
    [ago(59.6), "1 minute ago"],
    [ago(119), "1 minute ago"],
    [ago(120), "2 minutes ago"],
    [ago(3600 * 5), "5 hours ago"],
    [ago(86_400), "1 day ago"],
    [ago(86_400 * 13), "1 week ago"],
    [ago(86_400 * 30), "1 month ago"],
    [ago(86_400 * 365), "1 year ago"],
    [ago(86_400 * 800), "2 years ago"],
  ])("%s → %s", (instant, text) => {
    expect(syncAge(instant, now)).toBe(text);
  });
});
