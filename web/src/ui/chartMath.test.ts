import { describe, expect, test } from "vitest";
import { chartPoints, linePath, nearestIndex, shortDate } from "./chartMath";

test.each([
  ["2026-09-05", "Sep 5"],
  ["2026-01-31", "Jan 31"],
  ["2025-12-01", "Dec 1"],
])("shortDate %s", (date, text) => {
  expect(shortDate(date)).toBe(text);
});

test("linePath writes numbers as computed", () => {
  expect(linePath([{ x: 0, y: 65 }])).toBe("M0 65");
  expect(
    linePath([
      { x: 0, y: 8 },
      { x: 213.33333333333334, y: 122 },
      { x: 640, y: 65.5 },
    ]),
  ).toBe("M0 8 L213.33333333333334 122 L640 65.5");
});

describe("nearestIndex", () => {
  const points = [0, 10, 20, 40].map((x) => ({ x, y: 0 }));
  test.each([
    [-5, 0],
    [4.9, 0],
    [5, 0], // a tie goes to the earlier point
    [5.1, 1],
    [30, 2],
    [31, 3],
    [999, 3],
  ])("x %d gives %i", (x, index) => {
    expect(nearestIndex(points, x)).toBe(index);
  });
});

describe("chartPoints", () => {
  test("spreads values over the width with the largest at the top", () => {
    expect(chartPoints([100, 300, 200], 640)).toEqual([
      { x: 0, y: 122 },
      { x: 320, y: 8 },
      { x: 640, y: 65 },
    ]);
  });
  test.each([
    [
      [5, 5, 5],
      [65, 65, 65],
    ],
    [[7], [65]],
  ])("a flat series %o runs at mid-height", (values, ys) => {
    expect(chartPoints(values, 640).map((p) => p.y)).toEqual(ys);
  });
  test("a single point sits at the right edge", () => {
    expect(chartPoints([1], 300)[0]?.x).toBe(300);
  });
});
