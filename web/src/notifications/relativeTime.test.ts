import { expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import { relativeTime } from "./relativeTime";

const now = new Date("2026-03-07T15:00:00Z");
const ago = (ms: number) => new Date(now.getTime() - ms).toISOString();
const s = 1000;
const min = 60 * s;
const h = 60 * min;

describeInZones("relativeTime", () => {
  test.each([
    ["in the future", -5 * min, "Just now"],
    ["59 s", 59 * s, "Just now"],
    ["60 s", 60 * s, "1 min ago"],
    ["59 min 59 s", 59 * min + 59 * s, "59 min ago"],
    ["1 h", h, "1 h ago"],
    ["23 h 59 min", 23 * h + 59 * min, "23 h ago"],
    ["24 h", 24 * h, "Yesterday"],
    ["47 h 59 min", 47 * h + 59 * min, "Yesterday"],
  ])("%s ago reads %s", (_label, elapsed, expected) => {
    expect(relativeTime(ago(elapsed), now)).toBe(expected);
  });

  test("two days and more show the local date without a year", () => {
    const instant = ago(48 * h);
    const local = new Date(instant);
    const month = local.toLocaleString("en-US", { month: "short" });
    expect(relativeTime(instant, now)).toBe(`${month} ${local.getDate()}`);
  });
});

test("an unreadable instant gives no text", () => {
  expect(relativeTime("not a date", now)).toBe("");
});
