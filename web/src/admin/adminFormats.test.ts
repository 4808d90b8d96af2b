import { describe, expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  adminCount,
  adminDate,
  adminDateTime,
  adminDaysLeft,
  adminDaysSince,
  adminTimeAgo,
  sumCounts,
} from "./adminFormats";

const now = new Date("2026-03-10T12:00:00Z");
const earlier = (ms: number) => new Date(now.getTime() - ms).toISOString();
const minute = 60_000;
const hour = 60 * minute;
const day = 24 * hour;

describe("adminTimeAgo", () => {
  test.each([
    ["20 seconds", earlier(20_000), "1 min ago"],
    ["in the future", earlier(-5 * minute), "1 min ago"],
    ["59 minutes", earlier(59 * minute), "59 min ago"],
    ["89 minutes", earlier(89 * minute), "1h ago"],
    ["23 h 40 min", earlier(23 * hour + 40 * minute), "Yesterday"],
    ["47 hours", earlier(47 * hour), "Yesterday"],
    ["50 hours", earlier(50 * hour), adminDate(earlier(50 * hour))],
    ["empty", "", "—"],
    ["unreadable", "not a date", "—"],
  ])("%s", (_name, iso, expected) => {
    expect(adminTimeAgo(iso, now)).toBe(expected);
  });
});

describeInZones("dates", () => {
  test("read in en-US, and an empty or unreadable instant reads —", () => {
    expect(adminDate("2026-01-05T15:00:00Z")).toBe("Jan 5, 2026");
    expect(adminDateTime("2026-01-05T15:00:00Z")).toMatch(/^Jan 5, 2026, \d{1,2}:00 (AM|PM)$/);
    for (const bad of [null, "", "garbage"]) {
      expect(adminDate(bad)).toBe("—");
      expect(adminDateTime(bad)).toBe("—");
    }
  });
});

test.each([
  ["1.5 days ahead", earlier(-1.5 * day), 2, -2],
  ["exactly 2 days ahead", earlier(-2 * day), 2, -2],
  ["1.5 days ago", earlier(1.5 * day), -1, 1],
  ["just now", earlier(1000), 0, 0],
])("adminDaysLeft and adminDaysSince, %s", (_name, iso, left, since) => {
  expect(adminDaysLeft(iso, now)).toBe(left);
  expect(adminDaysSince(iso, now)).toBe(since);
});

test("counts are grouped and summed", () => {
  expect(adminCount(1234567)).toBe("1,234,567");
  expect(sumCounts({ pending: 3, accepted: 10 })).toBe(13);
  expect(sumCounts(null)).toBe(0);
});
