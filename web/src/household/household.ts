// The household record, the access mode it implies, and the words the settings use for roles
// and pending invites.
import { isRecord, text } from "../api/answers";
import type { ReadOnlyMode } from "../api/readOnlyMode";

export const householdRoles = ["OWNER", "MEMBER", "VIEWER"] as const;
export type HouseholdRole = (typeof householdRoles)[number];

export type HouseholdMember = { userId: string; name: string; email: string; role: HouseholdRole };
export type HouseholdInvite = { id: string; email: string; role: HouseholdRole; expiresAt: string };

export type Household = {
  householdId: string;
  name: string;
  viewerRole: HouseholdRole;
  viewerUserId: string;
  members: HouseholdMember[];
  invites: HouseholdInvite[];
};

export const roleLabel = {
  OWNER: "Owner",
  MEMBER: "Can edit",
  VIEWER: "View only",
} as const satisfies Record<HouseholdRole, string>;

export const inviteRoleWords = {
  OWNER: "owner",
  MEMBER: "an editor",
  VIEWER: "view only",
} as const satisfies Record<HouseholdRole, string>;

export function readOnlyModeFor(household: Household | null): ReadOnlyMode | null {
  return household?.viewerRole === "VIEWER" ? "viewer" : null;
}

const dayMs = 86_400_000;

/** Whole days until an instant, rounded up, never below 0. */
export function daysUntil(instant: string, now: Date = new Date()): number {
  const days = Math.ceil((new Date(instant).getTime() - now.getTime()) / dayMs);
  return Number.isNaN(days) ? 0 : Math.max(0, days);
}

export function inviteSummary(invite: HouseholdInvite, now: Date = new Date()): string {
  const days = daysUntil(invite.expiresAt, now);
  const expiry = days === 0 ? "expires today" : `expires in ${days} ${days === 1 ? "day" : "days"}`;
  return `Invited as ${inviteRoleWords[invite.role]} · ${expiry}`;
}

/* ---------- reading what the service sends ---------- */

function parseRole(value: unknown): HouseholdRole | null {
  return householdRoles.find((role) => role === value) ?? null;
}

function parseMember(value: unknown): HouseholdMember[] {
  if (!isRecord(value)) return [];
  const role = parseRole(value.role);
  if (!role) return [];
  return [{ userId: text(value.userId), name: text(value.name), email: text(value.email), role }];
}

function parseInvite(value: unknown): HouseholdInvite[] {
  if (!isRecord(value)) return [];
  const role = parseRole(value.role);
  if (!role) return [];
  return [{ id: text(value.id), email: text(value.email), role, expiresAt: text(value.expiresAt) }];
}

/** The household answer; an answer without a known role of the viewer is not a household. */
export function parseHousehold(value: unknown): Household {
  const role = isRecord(value) ? parseRole(value.viewerRole) : null;
  if (!isRecord(value) || !role) throw new Error("The household answer could not be read.");
  return {
    householdId: text(value.householdId),
    name: text(value.name),
    viewerRole: role,
    viewerUserId: text(value.viewerUserId),
    members: Array.isArray(value.members) ? value.members.flatMap(parseMember) : [],
    invites: Array.isArray(value.invites) ? value.invites.flatMap(parseInvite) : [],
  };
}
