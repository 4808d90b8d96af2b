import { expect, test } from "vitest";
import {
  expiringInvitesText,
  funnelSummary,
  inviteExpiryText,
  inviteLink,
  inviteTypeText,
  waitlistReport,
} from "./invites";

test("the invite link leads to the product's web site, the code encoded", () => {
  expect(inviteLink("ABC")).toBe("https://talvik.app/signup?invite=ABC");
  expect(inviteLink("A B&c", "https://web.test/")).toBe("https://web.test/signup?invite=A%20B%26c");
});

test.each([
  ["used", { status: "accepted", usedAt: "2026-02-03T06:00:00Z" }, "Used Feb 3, 2026"],
  ["pending", { status: "pending", usedAt: null }, "Expires Mar 1, 2026"],
  ["expired", { status: "expired", usedAt: null }, "Mar 1, 2026"],
  ["revoked", { status: "revoked", usedAt: null }, "Mar 1, 2026"],
])("inviteExpiryText: %s", (_name, fields, expected) => {
  expect(inviteExpiryText({ expiresAt: "2026-03-01T06:00:00Z", ...fields })).toBe(expected);
});

test("type, funnel and expiring texts", () => {
  expect(inviteTypeText({ kind: "signup", role: "" })).toBe("Signup");
  expect(inviteTypeText({ kind: "household", role: "VIEWER" })).toBe("Household · viewer");
  expect(funnelSummary({ accepted: 3, pending: 1, expired: 0, revoked: 0 })).toBe(
    "4 sent · last 30 days",
  );
  expect(funnelSummary({ accepted: 0, pending: 0, expired: 0, revoked: 0 })).toBe(
    "0 sent · last 30 days",
  );
  expect(expiringInvitesText(1)).toBe("1 invite expire in 24 hours");
  expect(expiringInvitesText(2)).toBe("2 invites expire in 24 hours");
});

test.each([
  [
    "some invited, some failed",
    { invited: 2, failed: ["a@x.test: already invited"] },
    [
      { tone: "success", text: "Invited 2." },
      { tone: "error", text: "Could not invite: a@x.test: already invited" },
    ],
  ],
  [
    "only failures",
    { invited: 0, failed: ["a", "b"] },
    [{ tone: "error", text: "Could not invite: a, b" }],
  ],
  [
    "nothing at all",
    { invited: 0, failed: [] },
    [{ tone: "success", text: "No one was invited." }],
  ],
])("waitlistReport: %s", (_name, result, expected) => {
  expect(waitlistReport(result)).toEqual(expected);
});
