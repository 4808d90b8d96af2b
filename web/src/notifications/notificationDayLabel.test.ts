import { expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import { groupNotificationsByDay, notificationDayLabel } from "./notificationDayLabel";
import { makeItem } from "./testItems";

type Wall = [number, number, number, number?, number?];

/** A local wall-clock moment in the zone under test (made inside a test, once TZ is set). */
const local = (...[y, m, d, h = 12, min = 0]: Wall) => new Date(y, m - 1, d, h, min);

describeInZones("notificationDayLabel", () => {
  test.each([
    ["earlier today", [2026, 6, 10, 0, 5] as Wall, [2026, 6, 10, 23, 59] as Wall, "Today"],
    ["late yesterday", [2026, 6, 9, 23, 59] as Wall, [2026, 6, 10, 0, 1] as Wall, "Yesterday"],
    ["two days back", [2026, 6, 8, 23, 59] as Wall, [2026, 6, 10, 0, 1] as Wall, "Jun 8"],
    ["a future instant", [2026, 6, 11, 9] as Wall, [2026, 6, 10, 9] as Wall, "Today"],
    ["across the new year", [2025, 12, 31, 8] as Wall, [2026, 1, 1, 7] as Wall, "Yesterday"],
    // New York springs forward on Mar 8 and Auckland falls back on Apr 5 of 2026.
    [
      "the day of a spring change",
      [2026, 3, 8, 1] as Wall,
      [2026, 3, 9, 0, 30] as Wall,
      "Yesterday",
    ],
    [
      "two days over a spring change",
      [2026, 3, 7, 23] as Wall,
      [2026, 3, 9, 0, 30] as Wall,
      "Mar 7",
    ],
    [
      "the day of an autumn change",
      [2026, 4, 5, 0, 10] as Wall,
      [2026, 4, 6, 23] as Wall,
      "Yesterday",
    ],
    [
      "two days over an autumn change",
      [2026, 4, 4, 23] as Wall,
      [2026, 4, 6, 0, 10] as Wall,
      "Apr 4",
    ],
  ])("%s", (_case, then, now, label) => {
    expect(notificationDayLabel(local(...then).toISOString(), local(...now))).toBe(label);
  });

  test("an unreadable instant has no label", () => {
    expect(notificationDayLabel("soon", local(2026, 6, 10))).toBe("");
  });

  test("groups follow runs of one day, in order", () => {
    const now = local(2026, 6, 10, 15);
    const at = (d: number, h: number) => local(2026, 6, d, h).toISOString();
    const items = [
      makeItem("a", { createdAt: at(10, 14) }),
      makeItem("b", { createdAt: at(10, 1) }),
      makeItem("c", { createdAt: at(9, 22) }),
      makeItem("d", { createdAt: at(3, 8) }),
      makeItem("e", { createdAt: at(3, 7) }),
    ];
    expect(
      groupNotificationsByDay(items, now).map((g) => [g.label, g.items.map((i) => i.id)]),
    ).toEqual([
      ["Today", ["a", "b"]],
      ["Yesterday", ["c"]],
      ["Jun 3", ["d", "e"]],
    ]);
  });
});
