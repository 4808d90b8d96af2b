// The audit log's filter choices and where each kind of target leads.
import type { SelectOption } from "../ui/Select";
import { plural } from "./adminFormats";
import { auditActionLabel } from "./adminLabels";

export const auditActionCodes = [
  "INVITE_SENT",
  "INVITE_RESENT",
  "INVITE_REVOKED",
  "WAITLIST_INVITED",
  "WAITLIST_REMOVED",
  "SESSION_REVOKED",
  "SESSIONS_REVOKED",
  "USER_BANNED",
  "USER_UNBANNED",
  "USER_REMOVED",
  "USER_UNVERIFIED",
  "VERIFICATION_RESENT",
  "IMPERSONATION_STARTED",
  "IMPERSONATION_STOPPED",
  "RELEASE_PUBLISHED",
] as const;

export const auditActionOptions: readonly SelectOption[] = [
  { value: "", label: "All actions" },
  ...auditActionCodes.map((code) => ({ value: code, label: auditActionLabel(code) })),
];

export const auditTargetTypes = ["USER", "HOUSEHOLD", "INVITE", "WAITLIST", "RELEASE"] as const;
export type AuditTargetType = (typeof auditTargetTypes)[number];

const auditTargetLabels = {
  USER: "User",
  HOUSEHOLD: "Household",
  INVITE: "Invite",
  WAITLIST: "Waitlist",
  RELEASE: "Release",
} as const satisfies Record<AuditTargetType, string>;

export const auditTargetOptions: readonly SelectOption[] = [
  { value: "", label: "All targets" },
  ...auditTargetTypes.map((type) => ({ value: type, label: auditTargetLabels[type] })),
];

/** Where a target leads in the console, or null for a type it does not know. */
export function auditTargetLink(targetType: string, targetId: string): string | null {
  const withId = (path: string) => `${path}?${new URLSearchParams({ id: targetId }).toString()}`;
  switch (targetType) {
    case "USER":
      return withId("/admin/users");
    case "HOUSEHOLD":
      return withId("/admin/households");
    case "INVITE":
      return "/admin/invites";
    case "WAITLIST":
      return "/admin/waitlist";
    case "RELEASE":
      return "/admin/releases";
    default:
      return null;
  }
}

/** The e-mail service's line: "{n} bounce(s) in 24 hours · last event". */
export function bouncesText(bounces: number): string {
  return `${plural(bounces, "bounce")} in 24 hours · last event`;
}
