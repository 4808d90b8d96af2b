import { expect, test } from "vitest";
import { commitmentsView } from "./commitments";
import type { Bill, Commitments } from "./types";

const bill: Bill = { streamId: "s", label: "Rent", date: "2026-09-20", cents: 500_00 };

function commitments(availableCents: number, bills: Bill[]): Commitments {
  const dueCents = bills.reduce((sum, b) => sum + b.cents, 0);
  return {
    availableCents,
    dueCents,
    cushionCents: availableCents - dueCents,
    bills,
    windowEnd: "2026-09-26",
    today: "2026-09-12",
    lowest: null,
  };
}

test.each([
  [
    "500 due against 400 available",
    commitments(400_00, [bill]),
    {
      label: "Cushion after bills",
      amountCents: -100_00,
      committedPercent: 125,
      segmentPercent: 100,
      segmentTone: "negative",
    },
  ],
  [
    "nothing available",
    commitments(0, [bill]),
    { committedPercent: null, segmentPercent: 100, segmentTone: "negative" },
  ],
  [
    "a fifth committed",
    commitments(2_500_00, [bill]),
    { committedPercent: 20, segmentPercent: 20, segmentTone: "accent" },
  ],
  [
    "no bills",
    commitments(300_00, []),
    { label: "Available cash", amountCents: 300_00, hasBills: false },
  ],
])("%s", (_, record, expected) => {
  expect(commitmentsView(record)).toMatchObject({ kind: "figures", ...expected });
});

test("no bills and nothing available shows only the line", () => {
  expect(commitmentsView(commitments(0, []))).toEqual({ kind: "empty" });
});
