import { describe, expect, test } from "vitest";
import type { CashFlowMonth } from "../domain/spending";
import { cashFlowBars, headlineIndex, keptPercent, labelIndexes, labelPlacement } from "./cashFlow";

const month = (m: string, inCents: number, outCents: number, partial = false): CashFlowMonth => ({
  month: m,
  inCents,
  outCents,
  netCents: inCents - outCents,
  partial,
});

describe("headlineIndex", () => {
  const months = [month("2026-07", 1, 0), month("2026-08", 2, 0), month("2026-09", 3, 0, true)];
  test.each([
    ["skips the partial month", months, null, 1],
    ["a hovered month wins", months, 2, 2],
    ["only a partial month", [month("2026-09", 1, 0, true)], null, 0],
    ["no months", [], null, -1],
  ])("%s", (_, list, hovered, index) => {
    expect(headlineIndex(list, hovered)).toBe(index);
  });
});

test.each([
  [1_000_00, 250_00, 75],
  [0, 0, null],
  [0, 10_00, null],
  [1_000_00, 1_200_00, null],
  [1_000_00, 1_000_00, 0],
])("in %i out %i keeps %s%", (inCents, outCents, kept) => {
  expect(keptPercent({ inCents, netCents: inCents - outCents })).toBe(kept);
});

test.each([
  [12, [0, 3, 6, 9, 11]],
  [13, [0, 3, 6, 9, 12]],
  [1, [0]],
  [0, []],
])("%i months are labelled at %o", (count, indexes) => {
  expect(labelIndexes(count)).toEqual(indexes);
});

test("labels sit at the edges and in the middle of their slots", () => {
  expect(labelPlacement(0, 12)).toEqual({ align: "start", leftPercent: 0 });
  expect(labelPlacement(11, 12)).toEqual({ align: "end", leftPercent: 100 });
  expect(labelPlacement(3, 12)).toEqual({ align: "center", leftPercent: 29.166666666666668 });
});

test("bars scale to the largest amount around the baseline, the partial month dimmed", () => {
  const { slot, bars } = cashFlowBars(
    [month("2026-08", 400_00, 100_00), month("2026-09", 0, 200_00, true)],
    200,
  );
  expect(slot).toBe(100);
  expect(bars[0]).toMatchObject({
    barX: 20,
    barWidth: 60,
    centerX: 50,
    inTop: 0,
    outBottom: 75,
    netY: 15,
    opacity: 1,
  });
  expect(bars[1]).toMatchObject({ barX: 120, inTop: 60, outBottom: 90, netY: 90, opacity: 0.7 });
});

test("all-zero months keep a scale of 1", () => {
  const { bars } = cashFlowBars([month("2026-09", 0, 0)], 100);
  expect(bars[0]).toMatchObject({ inTop: 60, outBottom: 60, netY: 60 });
});
