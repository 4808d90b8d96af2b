import { expect, test } from "vitest";
import type { AdminUserView } from "./types";
import { userActions } from "./userActions";

const user = (fields: Partial<AdminUserView>): AdminUserView => ({
  id: "u-1",
  name: "Ada",
  email: "ada@example.test",
  emailVerified: true,
  twoFactorEnabled: false,
  banned: false,
  banReason: null,
  role: "user",
  createdAt: "2026-01-01T00:00:00Z",
  inviteCode: null,
  household: null,
  items: { total: 0, failing: 0 },
  sessions: [],
  ...fields,
});

test.each([
  ["verified, allowed in", user({}), ["View", "Revoke all", "Unverify", "Ban", "Delete"]],
  [
    "unverified and banned",
    user({ emailVerified: false, banned: true }),
    ["View", "Resend", "Revoke all", "Unban", "Delete"],
  ],
])(
  "the rows of a user %s, in order; only View and Resend go without a question",
  (_name, shown, labels) => {
    const rows = userActions(shown, { viewing: () => {}, removed: () => {} });
    expect(rows.map((row) => row.label)).toEqual(labels);
    expect(rows.filter((row) => !("ask" in row.press)).map((row) => row.label)).toEqual(
      labels.filter((label) => label === "View" || label === "Resend"),
    );
  },
);
