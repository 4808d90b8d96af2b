import { expect, test } from "vitest";
import { accountLabel } from "../domain/accountLabel";
import { describeInZones } from "../test/timeZones";
import { transactionActions } from "./transactionActions";
import { detailDate, detailTime, locationLines, merchantInitials } from "./transactionText";

test.each([
  ["Green Leaf Market", null, "GL"],
  ["7-Star", null, "7-"],
  ["Ferry", null, "FE"],
  [null, "ACME CORP PAYROLL", "AC"],
  ['Bob\'s "Best" Tacos', null, "BB"],
])("initials of %j (name %j) are %s", (merchantName, name, expected) => {
  expect(merchantInitials({ merchantName, name: name ?? "" })).toBe(expected);
});

test("account labels", () => {
  expect(accountLabel({ name: "Checking", mask: "4821" })).toBe("Checking ···4821");
  expect(accountLabel({ name: "Checking", mask: null })).toBe("Checking");
});

test.each([
  [null, []],
  [{ storeNumber: "12", postalCode: "97202" }, []],
  [
    {
      address: "1 Main St",
      storeNumber: "118",
      city: "Portland",
      region: "OR",
      postalCode: "97202",
    },
    ["1 Main St, Store #118", "Portland, OR 97202"],
  ],
  [{ city: "Portland" }, ["Portland"]],
  [{ address: "1 Main St" }, ["1 Main St"]],
])("location %j", (location, lines) => {
  expect(locationLines(location)).toEqual(lines);
});

describeInZones("dates and times", () => {
  test("a calendar date stays its own day", () => {
    expect(detailDate("2024-01-05")).toBe("Jan 5, 2024");
  });
  test("an instant in local time", () => {
    const local = new Date(2024, 0, 5, 15, 5).toISOString();
    expect(detailTime(local)).toBe("3:05 PM");
  });
});

const noop = () => {};
const keys = (input: { canRule: boolean; canReset: boolean; split: boolean }) =>
  transactionActions({
    ...input,
    onChangeCategory: noop,
    onResetCategory: noop,
    onEditSplit: noop,
    onAlwaysCategorize: noop,
    onHide: noop,
    onViewDetails: noop,
  }).map((action) => action.label);

test.each([
  [
    { canRule: true, canReset: true, split: false },
    [
      "Change category…",
      "Reset to Plaid category",
      "Always categorize…",
      "Hide from ledger",
      "View details",
    ],
  ],
  [
    { canRule: false, canReset: false, split: false },
    ["Change category…", "Hide from ledger", "View details"],
  ],
  [
    { canRule: false, canReset: true, split: true },
    ["Edit split…", "Hide from ledger", "View details"],
  ],
])("actions for %j", (input, labels) => {
  expect(keys(input)).toEqual(labels);
});
