import { expect, test } from "vitest";
import { anomalyRow, type InsightRow, recapRow, shiftRow, subscriptionRow } from "./insightRows";

const sentence = (row: InsightRow | null) => row?.segments.map((s) => s.text).join("");
const brief = (row: InsightRow | null) =>
  row && { sentence: sentence(row), value: row.value, tone: row.valueTone, icon: row.icon };

test.each([
  [
    { category: "FOOD_AND_DRINK", currentCents: 900_00, baselineCents: 700_00, deltaCents: 200_00 },
    "Food and drink ran above its 3-month average ($700.00 avg)",
    "+$200.00",
    "negative",
  ],
  [
    { category: "Coffee", currentCents: 50_00, baselineCents: 50_00, deltaCents: 0 },
    "Coffee ran under its 3-month average ($50.00 avg)",
    "-$0.00",
    "positive",
  ],
])("category shift %#", (shift, text, value, tone) => {
  expect(brief(shiftRow(shift))).toMatchObject({ sentence: text, value, tone });
});

const price = (direction: "INFLOW" | "OUTFLOW", oldCents: number, newCents: number) =>
  subscriptionRow({
    kind: "price-change",
    streamId: "s",
    label: "Netflix",
    direction,
    oldCents,
    newCents,
  });

test.each([
  [price("OUTFLOW", 1_499, 1_599), "Netflix increased $14.99 → $15.99", "+7%", "negative"],
  [price("INFLOW", 1_499, 1_599), "Netflix increased $14.99 → $15.99", "+7%", "positive"],
  [price("OUTFLOW", 1_599, 1_499), "Netflix decreased $15.99 → $14.99", "-6%", "positive"],
  [price("INFLOW", 1_500, 1_500), "Netflix decreased $15.00 → $15.00", "0%", "negative"],
  [price("OUTFLOW", 0, 1_599), "Netflix increased $0.00 → $15.99", "+$15.99", "negative"],
  [
    subscriptionRow({
      kind: "new-stream",
      streamId: "s",
      label: "Disney+",
      direction: "OUTFLOW",
      amountCents: 1_399,
    }),
    "Disney+ started this month",
    "$13.99",
    "primary",
  ],
  [
    subscriptionRow({
      kind: "missed",
      streamId: "s",
      label: "Pay",
      direction: "INFLOW",
      expectedCents: 3_250_00,
    }),
    "Pay did not arrive this month",
    "~$3,250.00 expected",
    "muted",
  ],
  [
    subscriptionRow({
      kind: "missed",
      streamId: "s",
      label: "Gym",
      direction: "OUTFLOW",
      expectedCents: 2_499,
    }),
    "Gym did not bill this month",
    "~$24.99 expected",
    "muted",
  ],
])("subscription change %#", (row, text, value, tone) => {
  expect(brief(row)).toMatchObject({ sentence: text, value, tone });
});

const anomaly = (kind: string, typicalCents: number, amountCents = 300_00) => ({
  kind,
  transactionId: "tx/1 a",
  merchant: "REI",
  category: "GENERAL_MERCHANDISE",
  amountCents,
  typicalCents,
});

test.each([
  [anomaly("new-merchant", 0), "REI — new merchant this month", "circle-plus"],
  [
    anomaly("large-transaction", 120_00),
    "REI — 2.5× your typical General merchandise charge",
    "circle-alert",
  ],
  [
    anomaly("large-transaction", 0),
    "REI — above your typical General merchandise charge",
    "circle-alert",
  ],
  // Signed outflows give the same ratio; mixed signs give none.
  [
    anomaly("large-transaction", -120_00, -300_00),
    "REI — 2.5× your typical General merchandise charge",
    "circle-alert",
  ],
  [
    anomaly("large-transaction", 120_00, -300_00),
    "REI — above your typical General merchandise charge",
    "circle-alert",
  ],
])("anomaly %#", (item, text, icon) => {
  const row = anomalyRow(item);
  expect(brief(row)).toMatchObject({ sentence: text, icon });
  expect(brief(row)?.value).toMatch(/^-?\$300\.00$/);
  expect(row.segments[0]?.to).toBe("/transactions?open=tx%2F1%20a");
});

test.each([
  [
    { kind: "over-budget", category: "TRAVEL", overCents: 40_00, limitCents: 200_00 } as const,
    "Travel ended over its $200.00 limit",
    "+$40.00",
    "negative",
  ],
  [
    { kind: "budgets-kept", kept: 1, total: 1 } as const,
    "You kept 1 of 1 budgets",
    "1/1",
    "positive",
  ],
  [
    { kind: "savings-rate", rate: 0.254, netCents: 1_000_00, inCents: 4_000_00 } as const,
    "Savings rate 25% — $1,000.00 of $4,000.00 income",
    "25%",
    "positive",
  ],
  [
    { kind: "savings-rate", rate: -0.1, netCents: -400_00, inCents: 4_000_00 } as const,
    "Savings rate -10% — -$400.00 of $4,000.00 income",
    "-10%",
    "negative",
  ],
  [
    { kind: "net-worth", changeCents: 0 } as const,
    "Net worth went down this month",
    "-$0.00",
    "negative",
  ],
  [
    { kind: "net-worth", changeCents: 12_00 } as const,
    "Net worth went up this month",
    "+$12.00",
    "positive",
  ],
])("recap %#", (item, text, value, tone) => {
  expect(brief(recapRow(item))).toMatchObject({ sentence: text, value, tone });
});

test("a recap kind this interface does not know draws nothing", () => {
  expect(recapRow({ kind: "other" })).toBeNull();
});

test("no row ever reads Infinity or NaN", () => {
  const rows = [price("OUTFLOW", 0, 0), price("INFLOW", -5, 10), anomalyRow(anomaly("x", -1))];
  for (const row of rows) expect(`${sentence(row)} ${row.value}`).not.toMatch(/Infinity|NaN/);
});
