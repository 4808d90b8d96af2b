import { expect, test } from "vitest";
import type { ForecastEvent, RecurringStream } from "../planning/types";
import {
  dayEventsText,
  entryKind,
  entryToSave,
  forecastChart,
  forecastTicks,
  tickShiftPx,
} from "./forecastEntries";

const event = (id: string, date: string, amountCents = -1_000, manual = false): ForecastEvent => ({
  id,
  streamId: manual ? null : `s-${id}`,
  label: id,
  date,
  amountCents,
  manual,
});

test.each([
  [event("x", "2026-12-20"), "Predicted"],
  [event("stream 1:2026-12-20", "2026-12-20", -1_000, true), "Adjusted"],
  [event("3f1c2a9e-0b4d-4c1e-9f77-1a2b3c4d5e6f", "2026-12-20", -1_000, true), "Planned"],
  [event("a:b:2026-12-20", "2026-12-20", -1_000, true), "Planned"],
])("entryKind of %o is %s", (e, kind) => {
  expect(entryKind(e)).toBe(kind);
});

test.each([
  ["first half", "2026-12-20", [0, 12, 24]],
  ["second half", "2027-01-10", [0, -12, -24]],
])("three events on one day in the %s stack at 0/12/24 px", (_half, date, shifts) => {
  const ticks = forecastTicks(
    [event("a", date), event("b", date), event("c", date), event("d", "2026-12-18")],
    [],
    "2026-12-16",
  );
  expect(ticks.slice(0, 3).map(tickShiftPx)).toEqual(shifts);
  expect(ticks[3]).toMatchObject({ dayOffset: 2, stackIndex: 0 });
});

test("ticks take their stream's top severity and tone", () => {
  const stream = { id: "s-rent", flags: [{ key: "zombie", severity: "alert", dismissed: false }] };
  const ticks = forecastTicks(
    [
      event("rent", "2026-12-17"),
      event("pay", "2026-12-18", 5_000),
      event("car", "2026-12-19", -9, true),
    ],
    [stream as RecurringStream],
    "2026-12-16",
  );
  expect(ticks.map((t) => [t.id, t.tone, t.severity, t.offset])).toEqual([
    ["s-rent", "outflow", "alert", 1 / 30],
    ["s-pay", "inflow", null, 2 / 30],
    ["car", "planned", null, 3 / 30],
  ]);
});

test.each([
  [["Rent"], "Rent"],
  [["A", "B", "C"], "A, B, C"],
  [["A", "B", "C", "D", "E"], "A, B, C +2"],
])("a day of %o reads %s", (labels, expected) => {
  expect(dayEventsText(labels.map((label) => ({ label })))).toBe(expected);
});

const draft = { name: "Car repair", date: "2026-12-17", amount: "120.50" };
const saves = (cents: number, date = "2026-12-17") => ({ date, cents });
test.each([
  ["a valid entry", {}, saves(12_050)],
  ["amount 0", { amount: "0" }, null],
  ["amount that rounds to 0", { amount: "0.004" }, null],
  ["empty name", { name: "   " }, null],
  ["today", { date: "2026-12-16" }, null],
  ["31 days ahead", { date: "2027-01-16" }, null],
  ["30 days ahead", { date: "2027-01-15" }, saves(12_050, "2027-01-15")],
  ["a readable day, in its stored form", { date: "12/20/2026" }, saves(12_050, "2026-12-20")],
  ["a day past the month's end", { date: "2026-12-32" }, null],
  ["day 0 of a month", { date: "2027-01-00" }, null],
  ["above the maximum", { amount: "1000000000.01" }, null],
  ["not a number", { amount: "Infinity" }, null],
  ["an exponent", { amount: "1e3" }, null],
  ["half a cent, by its digits", { amount: "1.005" }, saves(101)],
])("entryToSave: %s", (_case, change, expected) => {
  expect(entryToSave({ ...draft, ...change }, "2026-12-17", "2027-01-15")).toEqual(expected);
});

test("the chart's scale includes 0 and draws the zero line only below it", () => {
  const positive = forecastChart(
    [
      { date: "d1", balanceCents: 100 },
      { date: "d2", balanceCents: 50 },
    ],
    200,
  );
  expect(positive.zeroY).toBeNull();
  expect(positive.points).toEqual([
    { x: 0, y: 6 },
    { x: 200, y: 36 },
  ]);
  const negative = forecastChart(
    [
      { date: "d1", balanceCents: 100 },
      { date: "d2", balanceCents: -100 },
    ],
    200,
  );
  expect(negative.zeroY).toBe(36);
  expect(forecastChart([{ date: "d1", balanceCents: 0 }], 200).points).toEqual([{ x: 0, y: 36 }]);
});
