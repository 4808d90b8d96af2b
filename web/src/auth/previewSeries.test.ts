import { expect, test } from "vitest";
import { previewPoints, previewSeries } from "./previewSeries";

test("the sample series runs from 2025-08-08 to 2026-09-12 with the specified values", () => {
  expect(previewSeries).toHaveLength(401);
  expect(previewSeries[0]).toEqual({
    date: "2025-08-08",
    netCents: 3_200_000,
    assetCents: 4_100_000,
    debtCents: -900_000,
  });
  expect(previewSeries[1]).toMatchObject({ date: "2025-08-09", netCents: 3_209_842 });
  expect(previewSeries[400]).toEqual({
    date: "2026-09-12",
    netCents: 4_760_958,
    assetCents: 5_360_958,
    debtCents: -600_000,
  });
});

test.each([
  ["1m", 31, "2026-08-13"],
  ["3m", 91, "2026-06-14"],
  ["1y", 366, "2025-09-12"],
  ["all", 401, "2025-08-08"],
] as const)("range %s shows %i points from %s", (range, count, first) => {
  const points = previewPoints(range);
  expect(points).toHaveLength(count);
  expect(points[0]?.date).toBe(first);
  expect(points.at(-1)?.date).toBe("2026-09-12");
});
