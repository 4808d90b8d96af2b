import { describe, expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import { expiryText, itemAction, itemStatusLabel, itemStatusTone } from "./itemStatus";

const now = Date.parse("2026-03-10T23:30:00Z");

describeInZones("expiry text", () => {
  test.each([
    [null, "Expires soon"],
    ["not a date", "Expires soon"],
    ["2026-03-10T23:59:59Z", "Expires today"],
    ["2026-03-01T00:00:00Z", "Expires today"],
    ["2026-03-11T00:30:00Z", "Expires in 1 day"],
    ["2026-03-12T23:59:00Z", "Expires in 2 days"],
  ])("%s reads %s", (expiry, expected) => {
    expect(expiryText(expiry, now)).toBe(expected);
  });
});

describe("connection status", () => {
  const item = (
    status: string,
    newAccountsAvailable = false,
    consentExpiresAt: string | null = null,
  ) => ({
    status,
    newAccountsAvailable,
    consentExpiresAt,
  });
  test.each([
    [item("LOGIN_REQUIRED", true), "error", "Reconnect required", "reconnect"],
    [
      item("PENDING_EXPIRATION", false, "2026-03-15T10:00:00Z"),
      "warning",
      "Expires in 5 days",
      "reconnect",
    ],
    [item("PENDING_EXPIRATION"), "warning", "Expires soon", "reconnect"],
    [item("REVOKED", true), "revoked", "Revoked", "sync"],
    [item("ACTIVE", true), "warning", "New accounts available", "add-accounts"],
    [item("SOMETHING_NEW", true), "warning", "New accounts available", "sync"],
    [item("ACTIVE"), "none", "Active", "sync"],
  ])("%o", (given, tone, label, action) => {
    expect(itemStatusTone(given)).toBe(tone);
    expect(itemStatusLabel(given, now)).toBe(label);
    expect(itemAction(given)).toBe(action);
  });
});
