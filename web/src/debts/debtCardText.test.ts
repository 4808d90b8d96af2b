import { describe, expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  aprTypeLabel,
  compositionSlices,
  dueDateLabel,
  nextPaymentText,
  planStatusLabel,
  rateRows,
} from "./debtCardText";
import { laneEndLabel } from "./monthLabel";
import { debt } from "./testDebts";

describeInZones("due dates are the calendar days they name", () => {
  test.each([
    ["2025-02-05", "2025-06-30", "Feb 5"],
    ["2025-12-31", "2025-01-01", "Dec 31"],
    ["2026-01-01", "2025-12-31", "Jan 2026"],
    [null, "2025-06-30", "—"],
  ])("dueDateLabel(%s) with today %s", (date, today, label) => {
    expect(dueDateLabel(date, today)).toBe(label);
  });

  test("nextPaymentText", () => {
    const due = { accountId: "a", name: "Visa", date: "2025-02-05" };
    expect(nextPaymentText({ ...due, amountCents: 3_500 })).toBe("$35.00 due Feb 5");
    expect(nextPaymentText({ ...due, amountCents: null })).toBe("Payment due Feb 5");
    expect(nextPaymentText(null)).toBe("No payment scheduled");
  });
});

describe("debt card texts", () => {
  test("the composition shares only what is owed, so a card in credit cannot overfill the bar", () => {
    const slices = compositionSlices([
      debt({ accountId: "a", balanceCents: 30_000 }),
      debt({ accountId: "credit", balanceCents: -5_000 }),
      debt({ accountId: "b", balanceCents: 10_000 }),
    ]);
    expect(slices.map((s) => [s.accountId, s.share, s.percent])).toEqual([
      ["a", 0.75, 75],
      ["b", 0.25, 25],
    ]);
  });

  test("rate rows name each segment, else the single rate, else none", () => {
    const card = debt({
      accountId: "v",
      aprs: [
        { type: "purchase_apr", aprBps: 2_399, balanceSubjectToAprCents: 80_000 },
        { type: "intro_promo_rate", aprBps: 0, balanceSubjectToAprCents: null },
      ],
    });
    expect(rateRows(card).map((r) => r.label)).toEqual(["Purchase", "Intro promo rate"]);
    expect(rateRows(debt({ accountId: "l", effectiveAprBps: 650 }))).toEqual([
      { label: "Interest rate", aprBps: 650, balanceCents: 10_000 },
    ]);
    expect(rateRows(debt({ accountId: "n", effectiveAprBps: null }))).toEqual([]);
    expect(aprTypeLabel("cash_apr")).toBe("Cash advance");
  });

  test.each([
    [{ reason: "clears", clearMonth: "2027-04", minimumOnly: false }, "Clears Apr 2027"],
    [{ reason: "clears", clearMonth: "2027-04", minimumOnly: true }, "Minimum only · Apr 2027"],
    [{ reason: "does_not_clear", clearMonth: null, minimumOnly: false }, "Does not clear"],
    [{ reason: "unknown_minimum", clearMonth: null, minimumOnly: false }, "No minimum"],
  ] as const)("planStatusLabel %o", (lane, label) => {
    const full = {
      accountId: "a",
      position: null,
      focusFrom: null,
      boostFrom: null,
      monthlyInterestCents: null,
      ...lane,
    };
    expect(planStatusLabel(full)).toBe(label);
    if (lane.reason !== "clears") expect(laneEndLabel(full)).toBe(label);
  });
});
