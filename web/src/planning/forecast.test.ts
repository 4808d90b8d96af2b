import { beforeEach, expect, test } from "vitest";
import { stubDefaultLocale } from "../test/locales";
import { allCashAccounts, lowestPoint, parseEntryId, sortEvents } from "./forecast";
import type { ForecastAccount, ForecastEvent } from "./types";

// Names tie-break in text order, which follows the default locale.
beforeEach(() => stubDefaultLocale("en-US"));

test.each([
  ["stream-1:2026-12-20", { sourceId: "stream-1", date: "2026-12-20" }],
  ["3f1c2a9e-0b4d-4c1e-9f77-1a2b3c4d5e6f", null],
  ["a:b:2026-12-20", null],
  [":2026-12-20", null],
  ["stream-1:", null],
  ["stream-1:next week", null],
  ["stream-1:2026-12-2", null],
])("parseEntryId(%s)", (id, expected) => {
  expect(parseEntryId(id)).toEqual(expected);
});

const event = (id: string, date: string, amountCents: number): ForecastEvent => ({
  id,
  streamId: null,
  label: id,
  date,
  amountCents,
  manual: false,
});

test("events sort by date, the largest outflow first, then id", () => {
  const sorted = sortEvents([
    event("late", "2026-12-20", -10),
    event("pay", "2026-12-18", 5_000),
    event("rent", "2026-12-18", -150_000),
    event("b", "2026-12-18", -20),
    event("A", "2026-12-18", -20),
  ]);
  expect(sorted.map((e) => e.id)).toEqual(["rent", "A", "b", "pay", "late"]);
});

test("the lowest point is the first of equal lows", () => {
  const points = [
    { date: "2026-12-17", balanceCents: 500 },
    { date: "2026-12-18", balanceCents: -20 },
    { date: "2026-12-19", balanceCents: -20 },
  ];
  expect(lowestPoint(points)).toBe(points[1]);
  expect(lowestPoint([])).toBeNull();
});

test("all cash accounts add the balances per date and merge the events", () => {
  const account = (id: string, over: Partial<ForecastAccount>): ForecastAccount => ({
    id,
    institutionName: "Bank",
    name: id,
    mask: "0001",
    points: [],
    events: [],
    lowest: null,
    undatedSources: 0,
    ...over,
  });
  const checking = account("checking", {
    points: [
      { date: "2026-12-17", balanceCents: 10_000 },
      { date: "2026-12-18", balanceCents: 2_000 },
    ],
    events: [event("rent", "2026-12-18", -8_000)],
    undatedSources: 2,
  });
  const savings = account("savings", {
    points: [
      { date: "2026-12-16", balanceCents: 1_000 },
      { date: "2026-12-18", balanceCents: -3_000 },
      { date: "2026-12-17", balanceCents: 500 },
    ],
    events: [event("interest", "2026-12-17", 40)],
    undatedSources: 1,
  });
  expect(allCashAccounts([checking, savings])).toEqual({
    id: "all",
    institutionName: "",
    name: "All cash accounts",
    mask: null,
    points: [
      { date: "2026-12-16", balanceCents: 1_000 },
      { date: "2026-12-17", balanceCents: 10_500 },
      { date: "2026-12-18", balanceCents: -1_000 },
    ],
    events: [event("interest", "2026-12-17", 40), event("rent", "2026-12-18", -8_000)],
    lowest: { date: "2026-12-18", balanceCents: -1_000 },
    undatedSources: 3,
  });
});
