import { describe, expect, it, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  addDays,
  addMonths,
  localDateString,
  monthDayCount,
  monthName,
  monthRange,
  periodStart,
  shortMonthName,
  syncAge,
} from "./dates";

describeInZones("dates", (zone) => {
  test.each([
    ["2024-03-09", 1, "2024-03-10"],
    ["2024-03-10", 1, "2024-03-11"],
    ["2024-11-03", -1, "2024-11-02"],
    ["2024-03-01", -1, "2024-02-29"],
    ["2023-03-01", -1, "2023-02-28"],
    ["2024-12-31", 1, "2025-01-01"],
    ["2024-01-15", -400, "2022-12-11"],
    ["2024-01-15", 0, "2024-01-15"],
  ])("addDays(%s, %d) = %s", (date, n, result) => {
    expect(addDays(date, n)).toBe(result);
  });

  test.each([
    ["2024-01", -1, "2023-12"],
    ["2024-12", 1, "2025-01"],
    ["2024-05", -17, "2022-12"],
    ["2024-05", 24, "2026-05"],
  ])("addMonths(%s, %d) = %s", (month, n, result) => {
    expect(addMonths(month, n)).toBe(result);
  });

  test.each([
    ["2023-02", 28, "2023-02-28"],
    ["2024-02", 29, "2024-02-29"],
    ["1900-02", 28, "1900-02-28"],
    ["2000-02", 29, "2000-02-29"],
    ["2024-04", 30, "2024-04-30"],
    ["2024-12", 31, "2024-12-31"],
  ])("%s has %d days and ends on %s", (month, days, last) => {
    expect(monthDayCount(month)).toBe(days);
    expect(monthRange(month)).toEqual({ from: `${month}-01`, to: last });
  });

  it("starts each history period its length before the date", () => {
    expect(periodStart("1m", "2024-03-31")).toBe("2024-03-01");
    expect(periodStart("3m", "2024-03-31")).toBe("2024-01-01");
    expect(periodStart("1y", "2024-03-31")).toBe("2023-04-01");
  });

  it("takes today from the local calendar", () => {
    expect(localDateString(new Date(2024, 2, 10, 0, 30))).toBe("2024-03-10");
    // 03:00 UTC on New Year's Day is still New Year's Eve in New York.
    const instant = new Date(Date.UTC(2024, 0, 1, 3));
    expect(localDateString(instant)).toBe(
      zone === "America/New_York" ? "2023-12-31" : "2024-01-01",
    );
  });
});

test.each([
  ["2024-01", "Jan", "January"],
  ["2024-09", "Sep", "September"],
  ["2024-12", "Dec", "December"],
])("month names of %s", (month, short, long) => {
  expect(shortMonthName(month)).toBe(short);
  expect(monthName(month)).toBe(long);
});

describe("syncAge", () => {
  const now = Date.UTC(2024, 5, 1, 12);
  const ago = (seconds: number) => new Date(now - seconds * 1000).toISOString();
  test.each([
    [null, "Never synced"],
    ["not a date", "Never synced"],
    [ago(-30), "Just now"],
    [ago(59.4), "Just now"],
    [ago(59.6), "1 minute ago"],
    [ago(119), "1 minute ago"],
    [ago(120), "2 minutes ago"],
    [ago(3600 * 5), "5 hours ago"],
    [ago(86_400), "1 day ago"],
    [ago(86_400 * 13), "1 week ago"],
    [ago(86_400 * 30), "1 month ago"],
    [ago(86_400 * 365), "1 year ago"],
    [ago(86_400 * 800), "2 years ago"],
  ])("%s → %s", (instant, text) => {
    expect(syncAge(instant, now)).toBe(text);
  });
});
