// The console's invites and waiting list: the only caller of their endpoints.
import { isRecord, listOf, text, textOrNull } from "../api/answers";
import { jsonRequest, withQuery } from "../api/client";
import { countOrZero, recordId } from "./adminAnswers";
import { segment } from "./api";
import type { AdminInvite, WaitlistEntry, WaitlistInviteResult } from "./types";

export function invitesPath(query: { status: string; q: string }): string {
  return withQuery("/api/admin/invites", { status: query.status, q: query.q });
}

export function waitlistPath(query: { status: string; q: string }): string {
  return withQuery("/api/admin/waitlist", { status: query.status, q: query.q });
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

export function parseInvite(value: unknown): AdminInvite | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    email: text(value.email),
    code: text(value.code),
    kind: text(value.kind),
    role: text(value.role),
    status: text(value.status),
    invitedBy: textOrNull(value.invitedBy),
    usedBy: textOrNull(value.usedBy),
    usedAt: textOrNull(value.usedAt),
    createdAt: text(value.createdAt),
    expiresAt: text(value.expiresAt),
  };
}

export function parseWaitlistEntry(value: unknown): WaitlistEntry | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    email: text(value.email),
    createdAt: text(value.createdAt),
    invitedAt: textOrNull(value.invitedAt),
    signedUp: value.signedUp === true,
  };
}

/** The waiting list's own field beside its page. */
export function parseOldestWaitingAt(value: unknown): string | null {
  return isRecord(value) ? textOrNull(value.oldestWaitingAt) : null;
}

export function parseWaitlistInviteResult(value: unknown): WaitlistInviteResult {
  const body = isRecord(value) ? value : {};
  return {
    invited: countOrZero(body.invited),
    failed: listOf(body.failed, (item) => (typeof item === "string" ? item : null)),
  };
}
