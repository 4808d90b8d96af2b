import { expect, test } from "vitest";
import { auditActionLabel } from "./adminLabels";

test.each([
  ["INVITE_SENT", "Invite sent"],
  ["IMPERSONATION_STARTED", "Impersonation started"],
  ["RELEASE_PUBLISHED", "Published release"],
  ["NEW_THING_FROM_LATER", "New thing from later"],
  ["", ""],
])("auditActionLabel(%s)", (code, label) => {
  expect(auditActionLabel(code)).toBe(label);
});
