import { afterAll, beforeAll, describe, expect, test, vi } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  dayLabel,
  groupByDay,
  pageList,
  presetRange,
  selectRange,
  toggleSelection,
} from "./listView";
import { exportPath, queryString } from "./query";
import type { TransactionRow } from "./types";

const full = {
  search: "a b",
  category: "LOAN_PAYMENTS",
  accountId: "acc/1",
  from: "2024-01-01",
  to: "2024-01-31",
  uncategorized: true,
  page: 3,
  sort: "date_asc",
} as const;

test.each([
  [{}, ""],
  [{ page: 1, search: "", uncategorized: false }, ""],
  [{ page: 2 }, "?page=2"],
  [
    full,
    "?search=a+b&category=LOAN_PAYMENTS&accountId=acc%2F1&from=2024-01-01&to=2024-01-31&uncategorized=true&page=3&sort=date_asc",
  ],
])("queryString(%j)", (query, expected) => {
  expect(queryString(query)).toBe(expected);
});

test("the export path drops the page and adds the format", () => {
  expect(exportPath(full, "csv")).toBe(
    "/api/reports/transactions/export?search=a+b&category=LOAN_PAYMENTS&accountId=acc%2F1&from=2024-01-01&to=2024-01-31&uncategorized=true&sort=date_asc&format=csv",
  );
  expect(exportPath({ page: 4 }, "json")).toBe("/api/reports/transactions/export?format=json");
});

test.each([
  [1, 10, [1, 2, 3, "gap", 10]],
  [5, 10, [1, "gap", 4, 5, 6, "gap", 10]],
  [10, 10, [1, "gap", 8, 9, 10]],
  [4, 7, [1, "gap", 3, 4, 5, "gap", 7]],
  [2, 6, [1, 2, 3, 4, 5, 6]],
  [1, 1, [1]],
  [1, 0, []],
])("pageList(%i, %i)", (page, count, expected) => {
  expect(pageList(page, count)).toEqual(expected);
});

const row = (id: string, date: string, amountCents: number) =>
  ({ id, date, amountCents }) as TransactionRow;

test("day groups keep the answer's order and sum each day", () => {
  const groups = groupByDay([
    row("a", "2024-01-05", -100),
    row("b", "2024-01-04", 50),
    row("c", "2024-01-05", -20),
  ]);
  expect(groups.map((g) => [g.date, g.netCents, g.rows.map((r) => r.id)])).toEqual([
    ["2024-01-05", -120, ["a", "c"]],
    ["2024-01-04", 50, ["b"]],
  ]);
});

test("selection: toggling, shift ranges that never remove, rows off the page", () => {
  const page = ["a", "b", "c", "d"];
  expect([...toggleSelection(new Set(["a"]), "a")]).toEqual([]);
  expect([...selectRange(new Set(["x"]), page, "d", "b")].sort()).toEqual(["b", "c", "d", "x"]);
  expect([...selectRange(new Set(), page, null, "c")]).toEqual(["c"]);
  expect([...selectRange(new Set(), page, "elsewhere", "c")]).toEqual(["c"]);
});

describeInZones("dates", (zone) => {
  const at = (y: number, m: number, d: number, h = 12) => new Date(y, m - 1, d, h);

  test("presets count local days back", () => {
    const now = at(2024, 3, 10, 0);
    expect(presetRange("7d", now)).toEqual({ from: "2024-03-04" });
    expect(presetRange("30d", now)).toEqual({ from: "2024-02-10" });
    expect(presetRange("month", now)).toEqual({ from: "2024-03-01" });
    expect(presetRange("all", now)).toEqual({});
    expect(presetRange("custom", now)).toEqual({});
  });

  test.each([
    ["today", "2024-03-10", "Today"],
    ["yesterday", "2024-03-09", "Yesterday"],
    ["an older day", "2024-03-05", "Tue · Mar 5"],
    ["a future day", "2024-03-12", "Tue · Mar 12"],
    ["an earlier year", "2023-01-05", "Thu · Jan 5, 2023"],
  ])("%s", (_, date, label) => {
    expect(dayLabel(date, at(2024, 3, 10, 0))).toBe(label);
  });

  test("labels a page of days without building a date format for each", () => {
    // Building one takes milliseconds; a page's day headings are drawn on every render.
    const built = vi.spyOn(Intl, "DateTimeFormat");
    const perCall = vi.spyOn(Date.prototype, "toLocaleDateString");
    const labels = ["2024-03-05", "2024-02-29", "2023-01-05"].map((date) =>
      dayLabel(date, at(2024, 3, 10, 0)),
    );
    expect(labels).toEqual(["Tue · Mar 5", "Thu · Feb 29", "Thu · Jan 5, 2023"]);
    expect(built).not.toHaveBeenCalled();
    expect(perCall).not.toHaveBeenCalled();
    built.mockRestore();
    perCall.mockRestore();
  });

  test("yesterday across the daylight-saving change", () => {
    // New York moves its clocks on 2024-03-10, Auckland on 2024-04-07.
    const change = zone === "America/New_York" ? at(2024, 3, 11, 0) : at(2024, 4, 8, 0);
    const yesterday = zone === "America/New_York" ? "2024-03-10" : "2024-04-07";
    expect(dayLabel(yesterday, change)).toBe("Yesterday");
  });
});

describe("a day the zone skipped (Pacific/Apia, 2011-12-30)", () => {
  const original = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "Pacific/Apia";
  });
  afterAll(() => {
    if (original === undefined) delete process.env.TZ;
    else process.env.TZ = original;
  });

  test("the row is headed by its own date and the week starts on it", () => {
    expect(dayLabel("2011-12-30", new Date(2011, 11, 20, 12))).toBe("Fri · Dec 30");
    const now = new Date(2012, 0, 5, 12);
    expect(dayLabel("2011-12-30", now)).toBe("Fri · Dec 30, 2011");
    expect(dayLabel("2011-12-29", now)).toBe("Thu · Dec 29, 2011");
    expect(dayLabel("2011-12-31", new Date(2012, 0, 1, 12))).toBe("Yesterday");
    expect(presetRange("7d", new Date(2012, 0, 5, 12))).toEqual({ from: "2011-12-30" });
  });
});
