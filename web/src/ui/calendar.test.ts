import { expect, it, test } from "vitest";
import { type DateRange, formatYmd, shortDayLabel } from "../domain/dates";
import { describeInZones } from "../test/timeZones";
import {
  calendarMonthOf,
  monthTitle,
  monthWeeks,
  nextRange,
  paddedWeeks,
  rangeDayRole,
  rangeLabel,
  shiftMonth,
} from "./calendar";

const blanks = (cells: (string | null)[]) => cells.filter((cell) => cell === null).length;

describeInZones("calendar", () => {
  it("lays out a February starting on Sunday as four full weeks", () => {
    const weeks = monthWeeks(2026, 1);
    expect(weeks).toHaveLength(4);
    expect(weeks[0]?.[0]).toBe("2026-02-01");
    expect(weeks[3]?.[6]).toBe("2026-02-28");
    expect(blanks(weeks.flat())).toBe(0);
  });

  it("lays out a 31-day month starting on Saturday in six weeks", () => {
    // March 2025 starts on a Saturday; the 9th is the day New York moves its clocks.
    const weeks = monthWeeks(2025, 2);
    expect(weeks).toHaveLength(6);
    expect(weeks.every((week) => week.length === 7)).toBe(true);
    expect(weeks[0]).toEqual([null, null, null, null, null, null, "2025-03-01"]);
    expect(weeks[5]).toEqual(["2025-03-30", "2025-03-31", null, null, null, null, null]);
    expect(weeks.flat().filter(Boolean)).toHaveLength(31);
  });

  test.each([
    ["a four-week February", 2026, 1, 2],
    ["a five-week month", 2026, 10, 1],
    ["a six-week month", 2025, 2, 0],
  ])("pads %s to six weeks with blank weeks after its last day", (_, year, month, added) => {
    const weeks = monthWeeks(year, month);
    const padded = paddedWeeks(weeks);
    expect(padded).toHaveLength(6);
    expect(padded.slice(0, weeks.length)).toEqual(weeks);
    expect(padded.slice(weeks.length)).toEqual(
      Array.from({ length: added }, () => Array(7).fill(null)),
    );
  });

  test.each([
    [{ year: 2025, month: 11 }, 1, { year: 2026, month: 0 }],
    [{ year: 2026, month: 0 }, -1, { year: 2025, month: 11 }],
    [{ year: 2026, month: 5 }, -18, { year: 2024, month: 11 }],
    [{ year: 2026, month: 5 }, 0, { year: 2026, month: 5 }],
  ])("shiftMonth(%o, %d)", (month, n, result) => {
    expect(shiftMonth(month, n)).toEqual(result);
  });

  it("takes the month of a date, or of now's local date", () => {
    expect(calendarMonthOf("2026-07-15", new Date(2020, 0, 1))).toEqual({ year: 2026, month: 6 });
    // Late on 31 December local time, whatever the UTC date is.
    const now = new Date(2025, 11, 31, 23, 30);
    expect(calendarMonthOf(null, now)).toEqual({ year: 2025, month: 11 });
    expect(calendarMonthOf("", now)).toEqual({ year: 2025, month: 11 });
  });

  test.each([
    ["2024-03-05", false, "Mar 5"],
    ["2024-03-05", true, "Mar 5, 2024"],
    ["2023-12-28", true, "Dec 28, 2023"],
  ])("shortDayLabel(%s, %s) = %s", (date, withYear, label) => {
    expect(shortDayLabel(date, withYear)).toBe(label);
  });

  it("titles a month in en-US", () => {
    expect(monthTitle({ year: 2026, month: 0 })).toBe("January 2026");
    expect(monthTitle({ year: 2025, month: 11 })).toBe("December 2025");
  });
});

test("formatYmd pads month number and day", () => {
  expect(formatYmd(2024, 2, 5)).toBe("2024-03-05");
});

const range = (from: string, to = ""): DateRange => ({ from, to });

test.each([
  [range(""), "2024-03-05", range("2024-03-05")],
  [range("2024-03-10"), "2024-03-05", range("2024-03-05", "2024-03-10")],
  [range("2024-03-10"), "2024-03-10", range("2024-03-10", "2024-03-10")],
  [range("2024-03-10"), "2024-03-12", range("2024-03-10", "2024-03-12")],
  [range("2024-03-05", "2024-03-10"), "2024-03-07", range("2024-03-07")],
])("nextRange(%o, %s)", (before, day, after) => {
  expect(nextRange(before, day)).toEqual(after);
});

test.each([
  // Only `from` set, hovering before it: the hovered day becomes the start.
  ["2024-03-03", range("2024-03-10"), "2024-03-03", "start"],
  ["2024-03-10", range("2024-03-10"), "2024-03-03", "end"],
  ["2024-03-05", range("2024-03-10"), "2024-03-03", "inRange"],
  ["2024-03-11", range("2024-03-10"), "2024-03-03", "none"],
  ["2024-03-10", range("2024-03-10"), null, "start"],
  ["2024-03-11", range("2024-03-10"), null, "none"],
  // A complete range ignores the hovered day.
  ["2024-03-12", range("2024-03-10", "2024-03-20"), "2024-03-25", "inRange"],
  ["2024-03-20", range("2024-03-10", "2024-03-20"), "2024-03-25", "end"],
  ["2024-03-21", range("2024-03-10", "2024-03-20"), "2024-03-25", "none"],
  ["2024-03-10", range(""), "2024-03-10", "none"],
])("rangeDayRole(%s, %o, hover %s) = %s", (day, r, hovered, role) => {
  expect(rangeDayRole(day, r, hovered)).toBe(role);
});

test.each([
  ["", "", "Pick dates"],
  ["2024-03-05", "", "Mar 5 → …"],
  ["2024-03-05", "2024-03-20", "Mar 5 – Mar 20"],
  ["2024-03-05", "2024-03-05", "Mar 5 – Mar 5"],
  ["2023-12-28", "2024-01-03", "Dec 28, 2023 – Jan 3, 2024"],
])("rangeLabel(%s, %s) = %s", (from, to, label) => {
  expect(rangeLabel(from, to)).toBe(label);
});
