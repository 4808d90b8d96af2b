import { expect, test } from "vitest";
import type { StreamCharge } from "../planning/types";
import { timelineEnd, timelineMarks } from "./streamTimeline";

const charge = (id: string, date: string, amountCents: number): StreamCharge => ({
  id,
  date,
  amountCents,
  name: id,
  pending: false,
  accountId: "a",
  accountName: "Checking",
  accountMask: null,
  institutionName: "Bank",
});

test("charges sit by date between the first date and the end, a changed amount shown", () => {
  const marks = timelineMarks({
    firstDate: "2026-01-01",
    lastDate: "2026-01-21",
    predictedNextDate: "2026-01-31",
    charges: [
      charge("c", "2026-01-21", -1_200),
      charge("a", "2026-01-01", -1_000),
      charge("b", "2026-01-11", 1_000),
    ],
  });
  expect(marks.map((m) => [m.charge.id, m.position, m.showAmount])).toEqual([
    ["a", 0, false],
    ["b", 1 / 3, false],
    ["c", 2 / 3, true],
  ]);
});

test.each([
  ["a predicted date before the last charge", "2026-01-05", "2026-01-21"],
  ["no predicted date", null, "2026-01-21"],
])("the end with %s", (_case, predictedNextDate, end) => {
  expect(timelineEnd({ lastDate: "2026-01-21", predictedNextDate })).toBe(end);
});

test("equal first and end dates put every charge at the left; stray dates stay on the line", () => {
  const same = timelineMarks({
    firstDate: "2026-01-01",
    lastDate: "2026-01-01",
    predictedNextDate: null,
    charges: [charge("a", "2026-01-01", -5), charge("b", "2026-01-01", -5)],
  });
  expect(same.map((m) => m.position)).toEqual([0, 0]);
  const stray = timelineMarks({
    firstDate: "2026-01-10",
    lastDate: "2026-01-20",
    predictedNextDate: null,
    charges: [charge("early", "2026-01-01", -5), charge("late", "2026-02-01", -5)],
  });
  expect(stray.map((m) => m.position)).toEqual([0, 1]);
});
