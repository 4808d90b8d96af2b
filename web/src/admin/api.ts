// The console's calls to the service's staff area; the only caller of its endpoints.
import { apiRequest, jsonRequest, withQuery } from "../api/client";
import {
  type AdminInvite,
  parseInvite,
  parseWaitlistInviteResult,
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
