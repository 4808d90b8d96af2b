import { beforeEach, expect, test } from "vitest";
import { stubDefaultLocale } from "../test/locales";
import { describeInZones } from "../test/timeZones";
import {
  flagLabel,
  fullDate,
  isDeadStream,
  sameMerchantStreams,
  streamIndex,
  topSeverity,
} from "./streams";
import { recurringStream as stream } from "./testStreams";
import type { FlagSeverity, RecurringStream, StreamFlag } from "./types";

// Names tie-break in text order, which follows the default locale.
beforeEach(() => stubDefaultLocale("en-US"));

const flag = (key: string, severity: FlagSeverity, dismissed = false): StreamFlag => ({
  key,
  severity,
  dismissed,
});

test.each([
  ["no flags", [], null],
  ["only dismissed flags", [flag("zombie", "alert", true)], null],
  ["the lowest rank wins", [flag("new_stream", "info"), flag("price_increased", "warn")], "warn"],
  [
    "a dismissed alert no longer counts",
    [flag("zombie", "alert", true), flag("new_stream", "info")],
    "info",
  ],
])("topSeverity: %s", (_case, flags, expected) => {
  expect(topSeverity({ flags })).toBe(expected);
});

test.each([
  ["active", {}, false],
  [
    "missing, even when active and alerting",
    { missingSince: "2026-10-01", flags: [flag("zombie", "alert")] },
    true,
  ],
  ["cancelled", { lifecycle: "CANCELLED" as const }, true],
  [
    "cancelled but still charging",
    { lifecycle: "CANCELLED" as const, flags: [flag("zombie", "alert")] },
    false,
  ],
  [
    "cancelled with a dismissed alert",
    { lifecycle: "CANCELLED" as const, flags: [flag("zombie", "alert", true)] },
    true,
  ],
  ["cancelling", { lifecycle: "CANCELLING" as const }, false],
])("isDeadStream: %s", (_case, fields, expected) => {
  expect(isDeadStream(stream({ id: "s", ...fields }))).toBe(expected);
});

const streams = [
  stream({ id: "zeta", label: "Zeta Gym" }),
  stream({ id: "netflix", label: "Netflix", flags: [flag("price_increased", "warn")] }),
  stream({ id: "alpha", label: "Alpha Water" }),
  stream({ id: "pay", label: "Acme Payroll", direction: "INFLOW" }),
  stream({ id: "hulu", label: "Hulu", lifecycle: "CANCELLED", flags: [flag("zombie", "alert")] }),
  stream({ id: "old", label: "Old Magazine", missingSince: "2026-09-01" }),
  stream({ id: "news", label: "Newsletter", flags: [flag("new_stream", "info")] }),
];
const ids = (list: RecurringStream[]) => list.map((s) => s.id);

test.each([
  [
    "everything alive, most serious first, then by label",
    "",
    false,
    ["hulu", "netflix", "news", "alpha", "zeta"],
    ["pay"],
  ],
  ["gone streams shown", "", true, ["hulu", "netflix", "news", "alpha", "old", "zeta"], ["pay"]],
  ["a query with blanks and capitals", "  NET ", false, ["netflix"], []],
  ["a query matching nothing", "rent", false, [], []],
  ["a gone stream found only when shown", "magazine", false, [], []],
])("streamIndex: %s", (_case, query, showGone, outflow, inflow) => {
  const index = streamIndex(streams, query, showGone);
  expect(ids(index.outflow)).toEqual(outflow);
  expect(ids(index.inflow)).toEqual(inflow);
});

test("same-merchant streams are the others with its key", () => {
  const a = stream({ id: "a", merchantKey: "amazon" });
  const b = stream({ id: "b", merchantKey: "amazon" });
  const c = stream({ id: "c", merchantKey: "audible" });
  expect(ids(sameMerchantStreams([a, b, c], a))).toEqual(["b"]);
});

test.each([
  ["zombie", "Still charging after cancellation"],
  ["ending_soon", "Ends soon"],
  ["toString", "toString"],
  ["made_up", "made_up"],
])("flagLabel(%s)", (key, label) => {
  expect(flagLabel(key)).toBe(label);
});

describeInZones("fullDate", () => {
  test.each([
    ["2025-08-01", "Aug 1, 2025"],
    ["2026-12-31", "Dec 31, 2026"],
  ])("%s reads %s", (date, label) => {
    expect(fullDate(date)).toBe(label);
  });
});
