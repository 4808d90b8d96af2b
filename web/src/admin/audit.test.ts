import { expect, test } from "vitest";
import { auditActionOptions, auditTargetLink, bouncesText } from "./audit";

test.each([
  ["USER", "u/1?x", "/admin/users?id=u%2F1%3Fx"],
  ["HOUSEHOLD", "h 1", "/admin/households?id=h+1"],
  ["INVITE", "inv-1", "/admin/invites"],
  ["WAITLIST", "wl-1", "/admin/waitlist"],
  ["RELEASE", "rel-1", "/admin/releases"],
  ["SOMETHING_NEW", "x", null],
])("a %s target leads to %s", (type, id, link) => {
  expect(auditTargetLink(type, id)).toBe(link);
});

test("the action filter starts with all actions and labels the rest by rule", () => {
  expect(auditActionOptions[0]).toEqual({ value: "", label: "All actions" });
  expect(auditActionOptions.at(-1)).toEqual({
    value: "RELEASE_PUBLISHED",
    label: "Published release",
  });
  expect(auditActionOptions).toHaveLength(16);
});

test.each([
  [0, "0 bounces in 24 hours · last event"],
  [1, "1 bounce in 24 hours · last event"],
  [3, "3 bounces in 24 hours · last event"],
])("%i bounces", (n, expected) => {
  expect(bouncesText(n)).toBe(expected);
});
