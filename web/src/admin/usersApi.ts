// The console's users and households: the only caller of their endpoints.
import { isRecord, listOf, text, textOrNull } from "../api/answers";
import { adminAuthAction, jsonRequest, withQuery } from "../api/client";
import { getSessionToken } from "../api/tokens";
import { countOrZero, recordId } from "./adminAnswers";
import { idSegment, segment } from "./api";
import type {
  AdminHousehold,
  AdminHouseholdView,
  AdminUser,
  AdminUserView,
  ItemCounts,
  UserSession,
} from "./types";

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

export function parseAdminUser(value: unknown): AdminUser | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  const household = isRecord(value.household) ? value.household : null;
  return {
    id,
    name: text(value.name),
    email: text(value.email),
    household: household ? { name: text(household.name), role: text(household.role) } : null,
    emailVerified: value.emailVerified === true,
    twoFactorEnabled: value.twoFactorEnabled === true,
    banned: value.banned === true,
    lastActiveAt: textOrNull(value.lastActiveAt),
    createdAt: text(value.createdAt),
  };
}

function parseItemCounts(value: unknown): ItemCounts {
  const body = isRecord(value) ? value : {};
  return { total: countOrZero(body.total), failing: countOrZero(body.failing) };
}

function parseSession(value: unknown): UserSession | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    userAgent: textOrNull(value.userAgent),
    ipAddress: textOrNull(value.ipAddress),
    updatedAt: text(value.updatedAt),
    impersonatedBy: textOrNull(value.impersonatedBy) || null,
  };
}

export function parseAdminUserView(value: unknown): AdminUserView {
  const body = isRecord(value) ? value : {};
  const household = isRecord(body.household) ? body.household : null;
  return {
    id: text(body.id),
    name: text(body.name),
    email: text(body.email),
    emailVerified: body.emailVerified === true,
    twoFactorEnabled: body.twoFactorEnabled === true,
    banned: body.banned === true,
    banReason: textOrNull(body.banReason),
    role: text(body.role),
    createdAt: text(body.createdAt),
    inviteCode: textOrNull(body.inviteCode),
    household: household
      ? { id: text(household.id), name: text(household.name), role: text(household.role) }
      : null,
    items: parseItemCounts(body.items),
    sessions: listOf(body.sessions, parseSession),
  };
}

export function parseAdminHousehold(value: unknown): AdminHousehold | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  const owner = isRecord(value.owner) ? value.owner : null;
  return {
    id,
    name: text(value.name),
    owner: owner ? { name: text(owner.name), email: text(owner.email) } : null,
    items: parseItemCounts(value.items),
    createdAt: text(value.createdAt),
  };
}

export function parseAdminHouseholdView(value: unknown): AdminHouseholdView {
  const body = isRecord(value) ? value : {};
  return {
    id: text(body.id),
    name: text(body.name),
    createdAt: text(body.createdAt),
    memberList: listOf(body.memberList, (member) =>
      isRecord(member) && text(member.userId)
        ? { userId: text(member.userId), name: text(member.name), role: text(member.role) }
        : null,
    ),
    pendingInvites: listOf(body.pendingInvites, (invite) => {
      const id = recordId(invite);
      return id && isRecord(invite)
        ? { id, email: textOrNull(invite.email), expiresAt: text(invite.expiresAt) }
        : null;
    }),
    itemList: listOf(body.itemList, (item) => {
      const id = recordId(item);
      return id && isRecord(item)
        ? {
            id,
            institutionName: text(item.institutionName),
            lastSyncedAt: textOrNull(item.lastSyncedAt),
            status: text(item.status),
          }
        : null;
    }),
  };
}

export function parseSyncResult(value: unknown): number {
  return isRecord(value) ? countOrZero(value.queued) : 0;
}
