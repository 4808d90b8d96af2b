// The console's calls to the service's staff area that every page shares (a GET, the id
// segments) and those of the overview, system health and the audit log.
// Each other area's api module is the only caller of its own endpoints.
import { isRecord, listOf, text, textOrNull } from "../api/answers";
import { apiRequest, withQuery } from "../api/client";
import { countOrZero, parseCounts, recordId } from "./adminAnswers";
import type {
  AdminOverview,
  AttentionItem,
  AuditEntry,
  ConnectionProblem,
  RecentSignup,
  SystemHealth,
} from "./types";

/** A GET of a console path; the caller parses the answer. */
export function adminGet(path: string, signal?: AbortSignal): Promise<unknown> {
  return apiRequest(path, signal ? { signal } : undefined);
}

/** A path segment for an id; "." and ".." would be folded away by the address parser. */
export function idSegment(id: string): string | null {
  return id === "" || id === "." || id === ".." ? null : encodeURIComponent(id);
}

/** An id as a path segment; refused when the address parser would fold it away. */
export function segment(id: string): string {
  const encoded = idSegment(id);
  if (encoded === null) throw new Error("That record id cannot be requested.");
  return encoded;
}

export function auditPath(query: { action?: string; targetType?: string; targetId?: string }) {
  return withQuery("/api/admin/audit", {
    action: query.action,
    targetType: query.targetType,
    targetId: query.targetId,
  });
}

export function parseAuditEntry(value: unknown): AuditEntry | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    action: text(value.action),
    targetType: text(value.targetType),
    targetId: text(value.targetId),
    adminEmail: isRecord(value.admin) ? text(value.admin.email) || null : null,
    createdAt: text(value.createdAt),
  };
}

function parseRecentSignup(value: unknown): RecentSignup | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    name: text(value.name),
    email: text(value.email),
    householdName: textOrNull(value.householdName),
    inviteCode: textOrNull(value.inviteCode),
    emailVerified: value.emailVerified === true,
    createdAt: text(value.createdAt),
  };
}

function parseAttentionItem(value: unknown): AttentionItem | null {
  if (!isRecord(value)) return null;
  if (value.kind === "item") {
    return {
      kind: "item",
      institutionName: text(value.institutionName),
      status: text(value.status),
      householdName: text(value.householdName),
      householdId: text(value.householdId),
      since: text(value.since),
    };
  }
  return { kind: "invites", count: countOrZero(value.count) };
}

export function parseOverview(value: unknown): AdminOverview {
  const body = isRecord(value) ? value : {};
  const counts = isRecord(body.counts) ? body.counts : {};
  const funnel = isRecord(body.funnel) ? body.funnel : {};
  return {
    counts: {
      users: countOrZero(counts.users),
      usersThisWeek: countOrZero(counts.usersThisWeek),
      households: countOrZero(counts.households),
      householdsThisWeek: countOrZero(counts.householdsThisWeek),
      waitlist: countOrZero(counts.waitlist),
      oldestWaitingAt: textOrNull(counts.oldestWaitingAt),
    },
    recentSignups: listOf(body.recentSignups, parseRecentSignup),
    funnel: {
      accepted: countOrZero(funnel.accepted),
      pending: countOrZero(funnel.pending),
      expired: countOrZero(funnel.expired),
      revoked: countOrZero(funnel.revoked),
    },
    attention: listOf(body.attention, parseAttentionItem),
  };
}

function parseProblem(value: unknown): ConnectionProblem | null {
  const id = recordId(value);
  if (!id || !isRecord(value)) return null;
  return {
    id,
    institutionName: text(value.institutionName),
    householdId: text(value.householdId),
    householdName: text(value.householdName),
    status: text(value.status),
    since: text(value.since),
    consentExpiresAt: textOrNull(value.consentExpiresAt),
  };
}

export function parseSystemHealth(value: unknown): SystemHealth {
  const body = isRecord(value) ? value : {};
  const items = isRecord(body.items) ? body.items : {};
  const services = isRecord(body.services) ? body.services : {};
  return {
    items: {
      total: countOrZero(items.total),
      byStatus: parseCounts(items.byStatus) ?? {},
      problems: listOf(items.problems, parseProblem),
    },
    services: {
      lastSyncAt: textOrNull(services.lastSyncAt),
      bounces24h: countOrZero(services.bounces24h),
      lastEmailEventAt: textOrNull(services.lastEmailEventAt),
    },
  };
}
