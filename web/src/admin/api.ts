// The console's calls to the service's staff area; the only caller of its endpoints.
import { adminAuthAction, apiRequest, jsonRequest, withQuery } from "../api/client";
import { getSessionToken } from "../api/tokens";
import {
  type AdminInvite,
  parseInvite,
  parseReleaseAudience,
  parseSyncResult,
  parseWaitlistInviteResult,
  type ReleaseAudience,
  type WaitlistInviteResult,
} from "./types";

/** A GET of a console path; the caller parses the answer. */
export function adminGet(path: string, signal?: AbortSignal): Promise<unknown> {
  return apiRequest(path, signal ? { signal } : undefined);
}

export function auditPath(query: { action?: string; targetType?: string; targetId?: string }) {
  return withQuery("/api/admin/audit", {
    action: query.action,
    targetType: query.targetType,
    targetId: query.targetId,
  });
}

/** A path segment for an id; "." and ".." would be folded away by the address parser. */
export function idSegment(id: string): string | null {
  return id === "" || id === "." || id === ".." ? null : encodeURIComponent(id);
}

export function invitesPath(query: { status: string; q: string }): string {
  return withQuery("/api/admin/invites", { status: query.status, q: query.q });
}

export function waitlistPath(query: { status: string; q: string }): string {
  return withQuery("/api/admin/waitlist", { status: query.status, q: query.q });
}

/** An id as a path segment; refused when the address parser would fold it away. */
function segment(id: string): string {
  const encoded = idSegment(id);
  if (encoded === null) throw new Error("That record id cannot be requested.");
  return encoded;
}

export async function sendInvite(email: string, expiresInDays: number): Promise<AdminInvite> {
  const invite = parseInvite(
    await jsonRequest("/api/admin/invites", "POST", { email, expiresInDays }),
  );
  if (!invite) throw new Error("The service sent no invite back.");
  return invite;
}

export async function resendInvite(id: string): Promise<void> {
  await jsonRequest(`/api/admin/invites/${segment(id)}/resend`, "POST");
}

export async function revokeInvite(id: string): Promise<void> {
  await jsonRequest(`/api/admin/invites/${segment(id)}/revoke`, "POST");
}

export async function inviteFromWaitlist(ids: readonly string[]): Promise<WaitlistInviteResult> {
  return parseWaitlistInviteResult(
    await jsonRequest("/api/admin/waitlist/invite", "POST", { ids }),
  );
}

export async function removeFromWaitlist(id: string): Promise<void> {
  await jsonRequest(`/api/admin/waitlist/${segment(id)}`, "DELETE");
}

export type UserListQuery = {
  q: string;
  verified: string;
  twoFactor: string;
  sort: string;
  dir: string;
};

export function usersPath(query: UserListQuery): string {
  return withQuery("/api/admin/users", {
    q: query.q,
    verified: query.verified,
    twoFactor: query.twoFactor,
    sort: query.sort,
    dir: query.dir,
  });
}

export function householdsPath(query: { q: string; sort: string; dir: string }): string {
  return withQuery("/api/admin/households", { q: query.q, sort: query.sort, dir: query.dir });
}

/** The record's path, or null for an id the address parser would fold away. */
export function userPath(id: string): string | null {
  const encoded = idSegment(id);
  return encoded === null ? null : `/api/admin/users/${encoded}`;
}

export function householdPath(id: string): string | null {
  const encoded = idSegment(id);
  return encoded === null ? null : `/api/admin/households/${encoded}`;
}

export async function revokeSession(userId: string, sessionId: string): Promise<void> {
  await jsonRequest(`/api/admin/users/${segment(userId)}/sessions/${segment(sessionId)}`, "DELETE");
}

export async function resendVerification(userId: string): Promise<void> {
  await jsonRequest(`/api/admin/users/${segment(userId)}/resend-verification`, "POST");
}

export async function markUnverified(userId: string): Promise<void> {
  await jsonRequest(`/api/admin/users/${segment(userId)}/unverify`, "POST");
}

export type StaffUserAction = "revoke-user-sessions" | "ban-user" | "unban-user" | "remove-user";

export function staffUserAction(action: StaffUserAction, userId: string): Promise<void> {
  return adminAuthAction(action, { userId });
}

/** Starts viewing as the user; resolves once that session's token is the stored one. */
export async function viewAsUser(userId: string): Promise<void> {
  const own = getSessionToken();
  await adminAuthAction("impersonate-user", { userId });
  const now = getSessionToken();
  if (!now || now === own) throw new Error("The service started no session for that user.");
}

export async function syncHousehold(id: string): Promise<number> {
  return parseSyncResult(await jsonRequest(`/api/admin/households/${segment(id)}/sync`, "POST"));
}

export async function releaseAudience(
  version: string,
  signal?: AbortSignal,
): Promise<ReleaseAudience> {
  const path = `/api/admin/releases/audience?version=${encodeURIComponent(version)}`;
  return parseReleaseAudience(await adminGet(path, signal));
}

/** Publishes; answers how many users received the release. */
export async function publishRelease(body: Record<string, string>): Promise<number> {
  const answer = await jsonRequest("/api/admin/releases", "POST", body);
  return typeof answer === "object" && answer !== null && "inserted" in answer
    ? Number(answer.inserted) || 0
    : 0;
}
