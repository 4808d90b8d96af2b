import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { describeInZones } from "../test/timeZones";
import { reportFileName, reportMonthTitle, reportPeriod, sparklinePath } from "./reports";

test.each([
  [[5], null],
  [[], null],
  [[3, 3, 3], "M0.0 8.0 L26.0 8.0 L52.0 8.0"],
  [[0, 10, 5], "M0.0 14.5 L26.0 1.5 L52.0 8.0"],
])("sparklinePath of %o", (values, path) => {
  expect(sparklinePath(values, 52, 16)).toBe(path);
});

describeInZones("report months", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 8, 12, 23, 30)); // local Sep 12, 2026, late evening
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  test.each([
    ["2026-09", "September 2026", "talvik-september-2026.pdf"],
    ["2026-01", "January 2026", "talvik-january-2026.pdf"],
    ["2025-12", "December 2025", "talvik-december-2025.pdf"],
  ])("%s is titled %s and saved as %s", (month, title, file) => {
    expect(reportMonthTitle(month)).toBe(title);
    expect(reportFileName(month)).toBe(file);
  });

  test.each([
    [
      { month: "2026-02", partial: false },
      { from: "2026-02-01", to: "2026-02-28" },
    ],
    [
      { month: "2024-02", partial: false },
      { from: "2024-02-01", to: "2024-02-29" },
    ],
    [
      { month: "2026-09", partial: true },
      { from: "2026-09-01", to: "2026-09-12" },
    ],
  ])("the period of %o", (entry, period) => {
    expect(reportPeriod(entry)).toEqual(period);
  });
});
