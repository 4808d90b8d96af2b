// What every area of the staff console shares: its records (invites, waiting list, audit log,
// bank items, releases), the audit log writer, the staff check and the list helpers (search,
// sort, pages).
import { sessionOf } from "./auth.mjs";
import { HttpError } from "./http.mjs";
import { store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("express").NextFunction} NextFunction */
/** @typedef {import("./store.mjs").StoredUser} StoredUser */
/** @typedef {{ id: string, email: string, code: string, kind: string, role: string, invitedBy: string | null, usedBy: string | null, usedAt: string | null, createdAt: string, expiresAt: string, revokedAt: string | null }} Invite */
/** @typedef {{ id: string, email: string, createdAt: string, invitedAt: string | null, inviteCode: string | null }} WaitlistEntry */
/** @typedef {{ id: string, action: string, targetType: string, targetId: string, adminId: string, createdAt: string }} AuditEntry */
/** @typedef {{ id: string, householdId: string, institutionName: string, status: string, lastSyncedAt: string | null, since: string, consentExpiresAt: string | null }} BankItem */
/** @typedef {{ id: string, version: string, title: string, markdown: string, link: string | null, publishedAt: string, publishedBy: string | null, reach: number }} Release */

export const defaultPageSize = 20;
const writeMethods = new Set(["POST", "PUT", "PATCH", "DELETE"]);

export const state = {
  pageSize: defaultPageSize,
  /** @type {Invite[]} newest first */
  invites: [],
  /** @type {WaitlistEntry[]} oldest first */
  waitlist: [],
  /** @type {AuditEntry[]} newest first */
  audit: [],
  /** @type {BankItem[]} */
  items: [],
  /** @type {Release[]} newest first */
  releases: [],
  /** @type {Map<string, Set<string>>} version -> users who have it */
  holders: new Map(),
  /** @type {Map<string, string>} household id -> created at */
  householdCreated: new Map(),
  /** @type {Map<string, string | null>} user id -> last active */
  lastActive: new Map(),
  /** @type {Map<string, { userAgent: string | null, ipAddress: string | null, updatedAt: string }>} session id -> what the service saw */
  sessionMeta: new Map(),
  nextAuditId: 1,
};

/** Writes one line of the audit log. @param {string} adminId @param {string} action @param {string} targetType @param {string} targetId */
export function recordAudit(
  adminId,
  action,
  targetType,
  targetId,
  createdAt = new Date().toISOString(),
) {
  state.audit.unshift({
    id: `audit-${state.nextAuditId++}`,
    action,
    targetType,
    targetId,
    adminId,
    createdAt,
  });
}

/** The staff member of a request, or 401/403. @param {Request} req */
export function requireStaff(req) {
  const found = sessionOf(req);
  if (!found) throw new HttpError(401, "Not signed in", "UNAUTHORIZED");
  if (found.user.role !== "admin" || found.session.impersonatedBy) {
    throw new HttpError(403, "Only staff can use the admin console.", "FORBIDDEN");
  }
  return found.user;
}

/** A session viewing as a user only reads; stopping and signing out are its only writes. */
/** @param {Request} req @param {Response} _res @param {NextFunction} next */
export function impersonationGuard(req, _res, next) {
  const path = req.baseUrl + req.path;
  if (
    !writeMethods.has(req.method) ||
    path === "/api/auth/admin/stop-impersonating" ||
    path === "/api/auth/sign-out"
  ) {
    next();
    return;
  }
  const found = sessionOf(req);
  if (found?.session.impersonatedBy) {
    next(new HttpError(403, "Read-only while viewing as a user.", "IMPERSONATION_READ_ONLY"));
    return;
  }
  next();
}

/** @param {unknown} value */
export function queryText(value) {
  return typeof value === "string" ? value.trim() : "";
}

/** One page of `rows` from the cursor in `after`. @template T @param {T[]} rows @param {Request} req */
export function page(rows, req) {
  const after = queryText(req.query.after);
  const start = after === "" ? 0 : Number(after);
  if (!Number.isInteger(start) || start < 0) throw new HttpError(400, "Bad cursor", "BAD_CURSOR");
  const end = start + state.pageSize;
  return { rows: rows.slice(start, end), next: end < rows.length ? String(end) : null };
}

/** @param {string} text @param {(string | null | undefined)[]} fields */
export function matches(text, fields) {
  const wanted = text.toLowerCase();
  return wanted === "" || fields.some((field) => field?.toLowerCase().includes(wanted));
}

/** @template T @param {T[]} rows @param {Request} req @param {Record<string, (row: T) => string>} keys @param {string} fallback */
export function sorted(rows, req, keys, fallback) {
  const key = keys[queryText(req.query.sort)] ? queryText(req.query.sort) : fallback;
  const dir = queryText(req.query.dir) === "asc" ? 1 : -1;
  const read = keys[key] ?? keys[fallback];
  if (!read) return rows;
  return [...rows].sort((a, b) => read(a).localeCompare(read(b)) * dir);
}

/** Page origins a mailed link may lead to; set when the router is made. */
let linkOrigins = ["http://127.0.0.1:4173"];

/** The calling page's origin when it is one of ours, so a mailed link never leads elsewhere. */
/** @param {Request} req */
export function linkOrigin(req) {
  const origin = req.headers.origin;
  return origin && linkOrigins.includes(origin) ? origin : (linkOrigins[0] ?? "");
}

/** @param {string[]} origins */
export function setLinkOrigins(origins) {
  linkOrigins = origins;
}

/** @param {string} userId */
export function sessionsOf(userId) {
  return [...store.sessions.entries()].filter(([, session]) => session.userId === userId);
}

/** @param {string} userId */
export function endSessions(userId) {
  for (const [token] of sessionsOf(userId)) store.sessions.delete(token);
}

/** @param {string} householdId */
export function itemsOf(householdId) {
  return state.items.filter((item) => item.householdId === householdId);
}

/** @param {string} householdId */
export function itemCounts(householdId) {
  const items = itemsOf(householdId);
  return { total: items.length, failing: items.filter((item) => item.status !== "ACTIVE").length };
}
