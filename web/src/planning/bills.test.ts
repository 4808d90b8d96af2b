import { expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import { availableCash, type BillStream, billDates, billsWindow, buildCommitments } from "./bills";

function stream(over: Partial<BillStream> & Pick<BillStream, "id">): BillStream {
  return {
    label: over.id,
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    lifecycle: "ACTIVE",
    averageCents: -1_000,
    predictedNextDate: null,
    missingSince: null,
    cancelEffective: null,
    ...over,
  };
}

// The window 2026-03-03 … 2026-03-17 spans the US change to summer time (March 8).
const today = "2026-03-03";

describeInZones("the bills window", () => {
  test.each<[string, Partial<BillStream>, string[]]>([
    [
      "weekly from today: today, day 7, day 14",
      { frequency: "WEEKLY", predictedNextDate: today },
      ["2026-03-03", "2026-03-10", "2026-03-17"],
    ],
    ["monthly: its predicted date only", { predictedNextDate: "2026-03-05" }, ["2026-03-05"]],
    ["monthly predicted in the past: nothing", { predictedNextDate: "2026-02-20" }, []],
    [
      "twice a month has no step",
      { frequency: "SEMI_MONTHLY", predictedNextDate: "2026-03-04" },
      ["2026-03-04"],
    ],
    [
      "weekly predicted in the past steps into the window",
      { frequency: "WEEKLY", predictedNextDate: "2026-02-20" },
      ["2026-03-06", "2026-03-13"],
    ],
    [
      "every two weeks from a year ago",
      { frequency: "BIWEEKLY", predictedNextDate: "2025-03-04" },
      ["2026-03-03", "2026-03-17"],
    ],
    ["predicted after the window", { frequency: "WEEKLY", predictedNextDate: "2026-03-18" }, []],
    [
      "cancelling in 5 days: nothing on or after that day",
      {
        frequency: "WEEKLY",
        predictedNextDate: today,
        lifecycle: "CANCELLING",
        cancelEffective: "2026-03-08",
      },
      ["2026-03-03"],
    ],
    [
      "cancelling without a date keeps charging",
      { frequency: "WEEKLY", predictedNextDate: "2026-03-16", lifecycle: "CANCELLING" },
      ["2026-03-16"],
    ],
  ])("%s", (_, over, dates) => {
    expect(billDates(stream({ id: "s", ...over }), today)).toEqual(dates);
  });

  test.each<[string, Partial<BillStream>]>([
    ["cancelled", { lifecycle: "CANCELLED" }],
    ["gone quiet", { missingSince: "2026-01-01" }],
    ["an inflow", { direction: "INFLOW" }],
    ["no next date", { predictedNextDate: null }],
  ])("a stream that is %s brings no bill", (_, over) => {
    const s = stream({ id: "s", predictedNextDate: "2026-03-05", ...over });
    expect(billsWindow([s], today)).toEqual([]);
  });
});

test("bills sort by date, then the larger amount first", () => {
  const bills = billsWindow(
    [
      stream({ id: "late", predictedNextDate: "2026-03-09", averageCents: -9_000 }),
      stream({ id: "small", predictedNextDate: "2026-03-05", averageCents: -500 }),
      stream({ id: "big", predictedNextDate: "2026-03-05", averageCents: -7_500 }),
      stream({ id: "refund-sign", predictedNextDate: "2026-03-05", averageCents: 2_000 }),
    ],
    today,
  );
  expect(bills.map((b) => [b.streamId, b.cents])).toEqual([
    ["big", 7_500],
    ["refund-sign", 2_000],
    ["small", 500],
    ["late", 9_000],
  ]);
});

test("available cash counts depository accounts only, available before current", () => {
  expect(
    availableCash([
      { type: "depository", availableCents: 10_000, currentCents: 99_999 },
      { type: "depository", availableCents: null, currentCents: 2_500 },
      { type: "depository", availableCents: null, currentCents: null },
      { type: "credit", availableCents: 50_000, currentCents: 1_000 },
      { type: "loan", availableCents: null, currentCents: 80_000 },
    ]),
  ).toBe(12_500);
});

test("commitments: due is the bills' sum and the cushion what is left", () => {
  const streams = [
    stream({ id: "rent", predictedNextDate: "2026-03-05", averageCents: -150_000 }),
    stream({
      id: "gym",
      frequency: "WEEKLY",
      predictedNextDate: "2026-03-04",
      averageCents: -2_000,
    }),
  ];
  const accounts = [{ type: "depository", availableCents: 100_000, currentCents: null }];
  expect(buildCommitments(streams, accounts, today)).toEqual({
    availableCents: 100_000,
    dueCents: 154_000,
    cushionCents: -54_000,
    bills: [
      { streamId: "gym", label: "gym", date: "2026-03-04", cents: 2_000 },
      { streamId: "rent", label: "rent", date: "2026-03-05", cents: 150_000 },
      { streamId: "gym", label: "gym", date: "2026-03-11", cents: 2_000 },
    ],
    windowEnd: "2026-03-17",
    today,
    lowest: null,
  });
  const lowest = { date: "2026-03-20", balanceCents: -4_000 };
  expect(buildCommitments([], [], today, lowest).lowest).toBe(lowest);
});
