import { expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  goalFill,
  goalStatus,
  monthYear,
  poolTrend,
  readGoalDraft,
  toggleChecked,
} from "./savingsText";

const goal = {
  complete: false,
  targetDate: null as string | null,
  requiredMonthlyCents: null as number | null,
  onTrack: null as boolean | null,
  projectedDate: null as string | null,
  remainingCents: 45_000,
};
const dated = { ...goal, targetDate: "2027-06-01", requiredMonthlyCents: 25_000 };

test.each([
  ["complete", { ...goal, complete: true }, 0, "funded", "positive"],
  ["a pool that stands still", goal, 0, "not filling while the pool falls", "negative"],
  ["a falling pool", dated, -100, "not filling while the pool falls", "negative"],
  ["behind", { ...dated, onTrack: false }, 5_000, "behind — needs $250.00/mo", "negative"],
  [
    "on track",
    { ...dated, onTrack: true, projectedDate: "2027-02-14" },
    5_000,
    "on track for Feb 2027",
    "secondary",
  ],
  ["a date without a projection", dated, 5_000, "needs $250.00/mo", "secondary"],
  ["no trend, no date", goal, null, "$450.00 to go", "muted"],
  ["no trend, a date", dated, null, "needs $250.00/mo", "secondary"],
  [
    "no date, on pace",
    { ...goal, projectedDate: "2028-11-30" },
    5_000,
    "on pace for Nov 2028",
    "secondary",
  ],
])("goalStatus: %s", (_case, g, observed, text, tone) => {
  expect(goalStatus(g, observed)).toEqual({ text, tone });
});

test.each([
  [null, { label: "Saving", value: "Not enough history" }],
  [-12_345, { label: "Drawing down", value: "$123.45/mo" }],
  [0, { label: "Saving", value: "$0.00/mo" }],
  [50_000, { label: "Saving", value: "$500.00/mo" }],
])("poolTrend(%s)", (observed, expected) => {
  expect(poolTrend(observed)).toEqual(expected);
});

test.each([
  [{ allocatedCents: 250, targetCents: 1_000, complete: false }, 25],
  [{ allocatedCents: 1_000, targetCents: 1_000, complete: true }, 100],
  [{ allocatedCents: 0, targetCents: 0, complete: true }, 100],
  [{ allocatedCents: 0, targetCents: 0, complete: false }, 0],
])("goalFill of %o", (g, fill) => {
  expect(goalFill(g)).toBe(fill);
});

test("the pool's choices: first the accounts already in, then those checked later in order", () => {
  let ids = ["savings", "ally"];
  ids = toggleChecked(ids, "checking");
  ids = toggleChecked(ids, "savings");
  ids = toggleChecked(ids, "cash");
  ids = toggleChecked(ids, "savings");
  expect(ids).toEqual(["ally", "checking", "cash", "savings"]);
});

test.each([
  [
    { name: "  Trip ", target: "1,200.50", targetDate: "" },
    { goal: { name: "Trip", targetCents: 120_050, targetDate: null } },
  ],
  [
    { name: "Trip", target: "900", targetDate: "2027-01-01" },
    { goal: { name: "Trip", targetCents: 90_000, targetDate: "2027-01-01" } },
  ],
  [{ name: "   ", target: "900", targetDate: "" }, { error: "Give the goal a name." }],
  [{ name: "Trip", target: "0", targetDate: "" }, { error: "Enter a target above zero." }],
  [{ name: "Trip", target: "", targetDate: "" }, { error: "Enter a target above zero." }],
  [
    { name: "Trip", target: "1000000000.01", targetDate: "" },
    { error: "Enter an amount up to $1,000,000,000." },
  ],
  [
    { name: "Trip", target: "900", targetDate: " 3/5/2027 " },
    { goal: { name: "Trip", targetCents: 90_000, targetDate: "2027-03-05" } },
  ],
  [
    { name: "Trip", target: "900", targetDate: "2027-13-01" },
    { error: "Enter dates like 2027-04-01 or 4/1/2027." },
  ],
  [
    { name: "Trip", target: "900", targetDate: "2027-02-30" },
    { error: "Enter dates like 2027-04-01 or 4/1/2027." },
  ],
  [
    { name: "Trip", target: "900", targetDate: "next spring" },
    { error: "Enter dates like 2027-04-01 or 4/1/2027." },
  ],
])("the goal draft %o", (draft, expected) => {
  expect(readGoalDraft(draft)).toEqual(expected);
});

describeInZones("wanted-by dates", () => {
  test("read the month the date names", () => {
    expect(monthYear("2025-08-01")).toBe("Aug 2025");
  });
});
