import { expect, test } from "vitest";
import { daysUntil, type HouseholdInvite, inviteSummary, readOnlyModeFor } from "./household";

const now = new Date("2026-03-07T12:00:00Z");
const h = 3_600_000;
const at = (ms: number) => new Date(now.getTime() + ms).toISOString();

test.each([
  ["3 hours away", 3 * h, 1],
  ["exactly a day away", 24 * h, 1],
  ["a day and a minute away", 24 * h + 60_000, 2],
  ["49 hours away", 49 * h, 3],
  ["now", 0, 0],
  ["passed", -5 * h, 0],
])("daysUntil: %s gives %i", (_label, offset, days) => {
  expect(daysUntil(at(offset), now)).toBe(days);
});

const invite = (role: HouseholdInvite["role"], offset: number): HouseholdInvite => ({
  id: "i1",
  email: "a@b.test",
  role,
  expiresAt: at(offset),
});

test.each([
  ["MEMBER", 3 * h, "Invited as an editor · expires in 1 day"],
  ["VIEWER", 49 * h, "Invited as view only · expires in 3 days"],
  ["OWNER", -h, "Invited as owner · expires today"],
] as const)("inviteSummary of a %s invite", (role, offset, text) => {
  expect(inviteSummary(invite(role, offset), now)).toBe(text);
});

test.each([
  ["VIEWER", "viewer"],
  ["MEMBER", null],
  ["OWNER", null],
] as const)("a %s member has the access mode %s", (viewerRole, mode) => {
  const household = {
    householdId: "h",
    name: "H",
    viewerRole,
    viewerUserId: "u",
    members: [],
    invites: [],
  };
  expect(readOnlyModeFor(household)).toBe(mode);
  expect(readOnlyModeFor(null)).toBeNull();
});
