import { expect, test } from "vitest";
import { addDays } from "../domain/dates";
import { describeInZones } from "../test/timeZones";
import { buildSavings, fillGoals, poolHistory, projectDate, requiredMonthly } from "./savings";
import type { BalanceRecord, SavingsAccountInput } from "./types";

const today = "2026-12-16";

const account = (
  id: string,
  currentCents: number | null,
  savingsPool = true,
): SavingsAccountInput => ({
  id,
  name: id,
  mask: null,
  subtype: "savings",
  currentCents,
  savingsPool,
});

/** Daily balances ending today, rising by `perDay`. */
function rising(
  accountId: string,
  days: number,
  endCents: number,
  perDay: number,
): BalanceRecord[] {
  return Array.from({ length: days }, (_, n) => ({
    accountId,
    date: addDays(today, n - days + 1),
    currentCents: endCents - (days - 1 - n) * perDay,
  }));
}

describeInZones("the worked savings projection", () => {
  test("the worked projection: pool 150,000 rising 100 a day, two goals of 100,000", () => {
    const state = buildSavings(
      [account("spending", 80_000, false), account("pool", 150_000)],
      [
        {
          id: "trip",
          name: "Trip",
          targetCents: 100_000,
          targetDate: addDays(today, 100),
          position: 1,
        },
        {
          id: "fund",
          name: "Fund",
          targetCents: 100_000,
          targetDate: addDays(today, 200),
          position: 0,
        },
      ],
      rising("pool", 30, 150_000, 100),
      today,
    );
    expect(state.goals).toEqual([
      {
        id: "fund",
        name: "Fund",
        targetCents: 100_000,
        targetDate: "2027-07-04",
        position: 0,
        allocatedCents: 100_000,
        remainingCents: 0,
        complete: true,
        requiredMonthlyCents: 0,
        projectedDate: today,
        onTrack: true,
      },
      {
        id: "trip",
        name: "Trip",
        targetCents: 100_000,
        targetDate: "2027-03-26",
        position: 1,
        allocatedCents: 50_000,
        remainingCents: 50_000,
        complete: false,
        requiredMonthlyCents: 15_219, // ceil(50,000 ÷ (100 ÷ 30.4375))
        projectedDate: "2028-04-29", // today + ceil(50,000 ÷ 100) days
        onTrack: false,
      },
    ]);
    expect(state).toMatchObject({
      today,
      poolCents: 150_000,
      allocatedCents: 150_000,
      unallocatedCents: 0,
      observedMonthlyCents: 3_044,
      historyDays: 30,
      accounts: [
        { id: "spending", currentCents: 80_000, inPool: false },
        { id: "pool", currentCents: 150_000, inPool: true },
      ],
    });
  });
});

test("29 days of history give no trend, 30 do", () => {
  const accounts = [account("pool", 10_000)];
  const state = (days: number) =>
    buildSavings(accounts, [], rising("pool", days, 10_000, -50), today);
  expect(state(29)).toMatchObject({ historyDays: 29, observedMonthlyCents: null });
  expect(state(30)).toMatchObject({ historyDays: 30, observedMonthlyCents: -1_522 });
});

test("the pool history keeps days on which every pool account has a balance", () => {
  const records: BalanceRecord[] = [
    { accountId: "a", date: today, currentCents: 100 },
    { accountId: "b", date: today, currentCents: 5 },
    { accountId: "b", date: today, currentCents: 7 }, // a later record of the day wins
    { accountId: "a", date: "2026-12-15", currentCents: 90 }, // b is missing that day
    { accountId: "a", date: "2026-12-14", currentCents: 80 },
    { accountId: "b", date: "2026-12-14", currentCents: null }, // no balance is no balance
    { accountId: "a", date: "2026-09-17", currentCents: 1 }, // 90 days back: kept
    { accountId: "b", date: "2026-09-17", currentCents: 2 },
    { accountId: "a", date: "2026-09-16", currentCents: 1 }, // 91 days back
    { accountId: "b", date: "2026-09-16", currentCents: 1 },
    { accountId: "a", date: "2026-12-17", currentCents: 1 }, // tomorrow
    { accountId: "b", date: "2026-12-17", currentCents: 1 },
    { accountId: "other", date: today, currentCents: 1_000 },
  ];
  expect(poolHistory(["a", "b"], records, today)).toEqual([
    { date: "2026-09-17", totalCents: 3 },
    { date: today, totalCents: 107 },
  ]);
  expect(poolHistory([], records, today)).toEqual([]);
});

test.each<[string, number, number[], number]>([
  ["covers the first, part of the second", 150_000, [100_000, 50_000], 0],
  ["a negative pool fills nothing", -5_000, [0, 0], 0],
  ["more than enough", 300_000, [100_000, 100_000], 100_000],
])("fill: %s", (_, pool, allocations, unallocated) => {
  const goals = [
    { id: "1", name: "One", targetCents: 100_000, targetDate: null, position: 0 },
    { id: "2", name: "Two", targetCents: 100_000, targetDate: null, position: 1 },
  ];
  expect(fillGoals(goals, pool)).toEqual(allocations);
  const state = buildSavings([account("pool", pool)], goals, [], today);
  expect(state.unallocatedCents).toBe(unallocated);
  expect(state.goals.map((g) => [g.requiredMonthlyCents, g.onTrack])).toEqual([
    [null, null],
    [null, null],
  ]);
});

test.each<[string, string | null, number | null]>([
  ["no target date", null, null],
  ["target date today", today, 12_345],
  ["target date past", "2026-01-01", 12_345],
  ["61 days ahead", addDays(today, 61), 6_160], // ceil(12,345 ÷ (61 ÷ 30.4375)) = ceil(6,159.8)
])("required monthly with %s", (_, targetDate, expected) => {
  expect(requiredMonthly(12_345, targetDate, today)).toBe(expected);
});

test.each<[string, number, number | null, string | null]>([
  ["the pool covers it", 0, null, today],
  ["no trend", 1, null, null],
  ["a falling trend", 1, -5, null],
  ["exactly a hundred years", 36_524, 1, "2126-12-16"],
  ["just beyond a hundred years", 36_525, 1, null],
  ["a trend too small to matter", 1_000_000, 1e-300, null],
])("projected date when %s", (_, needed, trend, expected) => {
  expect(projectDate(needed, 0, trend, today)).toBe(expected);
});
