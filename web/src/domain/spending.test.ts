import { describe, expect, it, test } from "vitest";
import {
  exportFileName,
  isTransfer,
  monthlyCashFlow,
  outflowCents,
  outflowParts,
  type SpendingTransaction,
  summarizeSpending,
  validateSplit,
} from "./spending";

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
