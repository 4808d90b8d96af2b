import { expect, test } from "vitest";
import { auditActionLabel, connectionLabel, connectionTone } from "./adminLabels";

test.each([
  ["INVITE_SENT", "Invite sent"],
  ["IMPERSONATION_STARTED", "Impersonation started"],
  ["RELEASE_PUBLISHED", "Published release"],
  ["NEW_THING_FROM_LATER", "New thing from later"],
  ["", ""],
])("auditActionLabel(%s)", (code, label) => {
  expect(auditActionLabel(code)).toBe(label);
});

test.each([
  ["LOGIN_REQUIRED", "Login required", "bad"],
  ["NEW_STATUS", "NEW_STATUS", "neutral"],
  ["constructor", "constructor", "neutral"],
  ["toString", "toString", "neutral"],
  ["__proto__", "__proto__", "neutral"],
])("a connection status %s reads %s in tone %s", (status, label, tone) => {
  expect(connectionLabel(status)).toBe(label);
  expect(connectionTone(status)).toBe(tone);
});
