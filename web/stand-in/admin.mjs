// The staff console's service area: lists and records across all households, the staff
// actions on users, invites, the waiting list, releases, and the audit log of every one of them.
// Only a staff member's own session gets in; a session viewing as someone else is refused.
import { Router } from "express";
import {
  ago,
  ahead,
  day,
  extraHouseholdNames,
  extraUsers,
  hour,
  seedItems,
  seedReleases,
} from "./adminSeed.mjs";
import { sessionOf } from "./auth.mjs";
import { deleteHousehold, listHouseholds, membershipOf, putHousehold } from "./household.mjs";
import { HttpError, requireText } from "./http.mjs";
import { deliverNotification } from "./notifications.mjs";
import { randomToken, store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("express").NextFunction} NextFunction */
/** @typedef {import("./store.mjs").StoredUser} StoredUser */
/** @typedef {{ id: string, email: string, code: string, kind: string, role: string, invitedBy: string | null, usedBy: string | null, usedAt: string | null, createdAt: string, expiresAt: string, revokedAt: string | null }} Invite */
/** @typedef {{ id: string, email: string, createdAt: string, invitedAt: string | null, inviteCode: string | null }} WaitlistEntry */
/** @typedef {{ id: string, action: string, targetType: string, targetId: string, adminId: string, createdAt: string }} AuditEntry */
/** @typedef {{ id: string, householdId: string, institutionName: string, status: string, lastSyncedAt: string | null, since: string, consentExpiresAt: string | null }} BankItem */
/** @typedef {{ id: string, version: string, title: string, markdown: string, link: string | null, publishedAt: string, publishedBy: string | null, reach: number }} Release */

const defaultPageSize = 20;
const impersonationLifetime = 15 * 60_000;
const writeMethods = new Set(["POST", "PUT", "PATCH", "DELETE"]);

const state = {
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
function requireStaff(req) {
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
function queryText(value) {
  return typeof value === "string" ? value.trim() : "";
}

/** One page of `rows` from the cursor in `after`. @template T @param {T[]} rows @param {Request} req */
function page(rows, req) {
  const after = queryText(req.query.after);
  const start = after === "" ? 0 : Number(after);
  if (!Number.isInteger(start) || start < 0) throw new HttpError(400, "Bad cursor", "BAD_CURSOR");
  const end = start + state.pageSize;
  return { rows: rows.slice(start, end), next: end < rows.length ? String(end) : null };
}

/** @param {string} text @param {(string | null | undefined)[]} fields */
function matches(text, fields) {
  const wanted = text.toLowerCase();
  return wanted === "" || fields.some((field) => field?.toLowerCase().includes(wanted));
}

/** @template T @param {T[]} rows @param {Request} req @param {Record<string, (row: T) => string>} keys @param {string} fallback */
function sorted(rows, req, keys, fallback) {
  const key = keys[queryText(req.query.sort)] ? queryText(req.query.sort) : fallback;
  const dir = queryText(req.query.dir) === "asc" ? 1 : -1;
  const read = keys[key] ?? keys[fallback];
  if (!read) return rows;
  return [...rows].sort((a, b) => read(a).localeCompare(read(b)) * dir);
}

/** @param {Invite} invite */
function inviteStatus(invite) {
  if (invite.revokedAt) return "revoked";
  if (invite.usedAt || (invite.kind === "signup" && store.invites.get(invite.code)))
    return "accepted";
  if (Date.parse(invite.expiresAt) <= Date.now()) return "expired";
  return "pending";
}

/** @param {Invite} invite */
function inviteAnswer(invite) {
  const usedById = invite.kind === "signup" ? store.invites.get(invite.code) : null;
  const usedBy = usedById ? store.users.get(usedById) : undefined;
  const adminEmail = invite.invitedBy ? store.users.get(invite.invitedBy)?.email : null;
  return {
    id: invite.id,
    email: invite.email,
    code: invite.code,
    kind: invite.kind,
    role: invite.role,
    status: inviteStatus(invite),
    invitedBy: invite.invitedBy ? (adminEmail ?? "Removed admin") : null,
    usedBy: usedBy?.name ?? invite.usedBy,
    usedAt: usedBy ? usedBy.createdAt : invite.usedAt,
    createdAt: invite.createdAt,
    expiresAt: invite.expiresAt,
  };
}

/** A one-time signup code that sign-up accepts until it expires or is revoked. */
/** @param {string} email @param {number} days @param {string | null} adminId */
function newSignupInvite(email, days, adminId) {
  const code = `TLV-${randomToken(6)
    .toUpperCase()
    .replace(/[^A-Z0-9]/g, "X")}`;
  const expiresAt = Date.now() + days * day;
  /** @type {Invite} */
  const invite = {
    id: `inv-${randomToken(6)}`,
    email,
    code,
    kind: "signup",
    role: "",
    invitedBy: adminId,
    usedBy: null,
    usedAt: null,
    createdAt: new Date().toISOString(),
    expiresAt: new Date(expiresAt).toISOString(),
    revokedAt: null,
  };
  state.invites.unshift(invite);
  store.invites.set(code, null);
  store.inviteExpiry.set(code, expiresAt);
  return invite;
}

/** Page origins a mailed link may lead to; set when the router is made. */
let linkOrigins = ["http://127.0.0.1:4173"];

/** The calling page's origin when it is one of ours, so a mailed link never leads elsewhere. */
/** @param {Request} req */
function linkOrigin(req) {
  const origin = req.headers.origin;
  return origin && linkOrigins.includes(origin) ? origin : (linkOrigins[0] ?? "");
}

/** @param {Request} req @param {Invite} invite */
function mailInvite(req, invite) {
  const origin = linkOrigin(req);
  store.outbox.push({
    id: store.outbox.length + 1,
    to: invite.email,
    kind: "invite",
    subject: "You're invited to Talvik",
    link: `${origin}/signup?invite=${encodeURIComponent(invite.code)}`,
    sentAt: new Date().toISOString(),
  });
}

/** @param {string} userId */
function sessionsOf(userId) {
  return [...store.sessions.entries()].filter(([, session]) => session.userId === userId);
}

/** @param {string} userId */
function endSessions(userId) {
  for (const [token] of sessionsOf(userId)) store.sessions.delete(token);
}

/** @param {string} householdId */
function itemsOf(householdId) {
  return state.items.filter((item) => item.householdId === householdId);
}

/** @param {string} householdId */
function itemCounts(householdId) {
  const items = itemsOf(householdId);
  return { total: items.length, failing: items.filter((item) => item.status !== "ACTIVE").length };
}

/** @param {StoredUser} user */
function userRow(user) {
  const membership = membershipOf(user.id);
  return {
    id: user.id,
    name: user.name,
    email: user.email,
    household: membership ? { name: membership.household.name, role: membership.role } : null,
    emailVerified: user.emailVerified,
    twoFactorEnabled: user.totpSecret !== null,
    banned: user.banned === true,
    lastActiveAt: state.lastActive.get(user.id) ?? null,
    createdAt: user.createdAt,
  };
}

/** @param {string} id */
function findUser(id) {
  const user = store.users.get(id);
  if (!user) throw new HttpError(404, "No user with that ID.", "NOT_FOUND");
  return user;
}

/** @param {string} id */
function findHousehold(id) {
  const household = listHouseholds().find((entry) => entry.householdId === id);
  if (!household) throw new HttpError(404, "No household with that ID.", "NOT_FOUND");
  return household;
}

/** @param {import("./household.mjs").Household} household */
function ownerOf(household) {
  const ownerId = [...household.members].find(([, role]) => role === "OWNER")?.[0];
  const owner = ownerId ? store.users.get(ownerId) : undefined;
  return owner ? { name: owner.name, email: owner.email } : null;
}

/** The inbox line of release notes: their first plain paragraph, cut at 140 characters. */
/** @param {string} markdown */
function summaryOf(markdown) {
  const paragraph =
    markdown
      .split(/\n\s*\n/)
      .map((part) => part.trim())
      .find((part) => part && !part.startsWith("#")) ?? "";
  const plain = paragraph
    .split("\n")
    .map((line) => line.replace(/^\s*([-*+]|\d+\.)\s+/, ""))
    .join(" ")
    .replace(/!?\[([^\]]*)\]\([^)]*\)/g, "$1")
    .replace(/[#>*_`~]/g, "")
    .replace(/\s+/g, " ")
    .trim();
  return plain.length > 140 ? `${plain.slice(0, 139).trimEnd()}…` : plain;
}

/** Every user and, as the service would, sends the release to those who lack it. */
function allUserIds() {
  return [...store.users.keys()];
}

/** @param {string} version */
function holdersOf(version) {
  return state.holders.get(version) ?? new Set();
}

/** @param {string[]} origins */
export function adminRouter(origins) {
  linkOrigins = origins;
  const router = Router();
  router.use((req, _res, next) => {
    requireStaff(req);
    next();
  });

  router.get("/overview", (_req, res) => {
    const weekAgo = Date.now() - 7 * day;
    const users = [...store.users.values()];
    const households = listHouseholds();
    const waiting = state.waitlist.filter((entry) => !entry.invitedAt);
    const monthAgo = Date.now() - 30 * day;
    const funnel = { accepted: 0, pending: 0, expired: 0, revoked: 0 };
    for (const invite of state.invites) {
      if (Date.parse(invite.createdAt) < monthAgo) continue;
      funnel[/** @type {keyof typeof funnel} */ (inviteStatus(invite))] += 1;
    }
    const expiringSoon = state.invites.filter(
      (invite) =>
        inviteStatus(invite) === "pending" && Date.parse(invite.expiresAt) - Date.now() < day,
    ).length;
    /** @type {unknown[]} */
    const attention = state.items
      .filter((item) => item.status === "LOGIN_REQUIRED" || item.status === "PENDING_EXPIRATION")
      .map((item) => ({
        kind: "item",
        institutionName: item.institutionName,
        status: item.status,
        householdName: listHouseholds().find((h) => h.householdId === item.householdId)?.name ?? "",
        householdId: item.householdId,
        since: item.since,
      }));
    if (expiringSoon > 0) attention.push({ kind: "invites", count: expiringSoon });
    const recent = [...users].sort((a, b) => b.createdAt.localeCompare(a.createdAt)).slice(0, 6);
    res.json({
      counts: {
        users: users.length,
        usersThisWeek: users.filter((user) => Date.parse(user.createdAt) >= weekAgo).length,
        households: households.length,
        householdsThisWeek: households.filter(
          (h) => Date.parse(state.householdCreated.get(h.householdId) ?? "") >= weekAgo,
        ).length,
        waitlist: waiting.length,
        oldestWaitingAt: waiting[0]?.createdAt ?? null,
      },
      recentSignups: recent.map((user) => ({
        id: user.id,
        name: user.name,
        email: user.email,
        householdName: membershipOf(user.id)?.household.name ?? null,
        inviteCode: [...store.invites].find(([, userId]) => userId === user.id)?.[0] ?? null,
        emailVerified: user.emailVerified,
        createdAt: user.createdAt,
      })),
      funnel,
      attention,
    });
  });

  router.get("/invites", (req, res) => {
    const q = queryText(req.query.q);
    const status = queryText(req.query.status);
    const found = state.invites
      .map(inviteAnswer)
      .filter((invite) => matches(q, [invite.email, invite.code]));
    /** @type {Record<string, number>} */
    const counts = { pending: 0, accepted: 0, expired: 0, revoked: 0 };
    for (const invite of found) counts[invite.status] = (counts[invite.status] ?? 0) + 1;
    const rows = status ? found.filter((invite) => invite.status === status) : found;
    res.json({ ...page(rows, req), counts });
  });

  router.post("/invites", (req, res) => {
    const admin = requireStaff(req);
    const email = requireText(req.body, "email").trim().toLowerCase();
    if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email)) {
      throw new HttpError(400, "Enter a valid email address.", "INVALID_EMAIL");
    }
    const days = Number(req.body?.expiresInDays);
    if (![7, 14, 30].includes(days)) {
      throw new HttpError(400, "expiresInDays must be 7, 14 or 30.", "VALIDATION_ERROR");
    }
    const invite = newSignupInvite(email, days, admin.id);
    mailInvite(req, invite);
    recordAudit(admin.id, "INVITE_SENT", "INVITE", invite.id);
    res.json(inviteAnswer(invite));
  });

  /** @param {string} id */
  const findInvite = (id) => {
    const invite = state.invites.find((entry) => entry.id === id);
    if (!invite) throw new HttpError(404, "No invite with that ID.", "NOT_FOUND");
    return invite;
  };

  router.post("/invites/:id/resend", (req, res) => {
    const admin = requireStaff(req);
    const invite = findInvite(req.params.id);
    if (inviteStatus(invite) !== "pending" || invite.kind !== "signup") {
      throw new HttpError(409, "Only a pending signup invite can be sent again.", "NOT_PENDING");
    }
    mailInvite(req, invite);
    recordAudit(admin.id, "INVITE_RESENT", "INVITE", invite.id);
    res.json({ ok: true });
  });

  router.post("/invites/:id/revoke", (req, res) => {
    const admin = requireStaff(req);
    const invite = findInvite(req.params.id);
    if (inviteStatus(invite) !== "pending") {
      throw new HttpError(409, "Only a pending invite can be revoked.", "NOT_PENDING");
    }
    invite.revokedAt = new Date().toISOString();
    if (invite.kind === "signup") store.invites.delete(invite.code);
    recordAudit(admin.id, "INVITE_REVOKED", "INVITE", invite.id);
    res.json({ ok: true });
  });

  /** @param {WaitlistEntry} entry */
  const waitlistAnswer = (entry) => ({
    id: entry.id,
    email: entry.email,
    createdAt: entry.createdAt,
    invitedAt: entry.invitedAt,
    signedUp: entry.inviteCode !== null && Boolean(store.invites.get(entry.inviteCode)),
  });

  router.get("/waitlist", (req, res) => {
    const q = queryText(req.query.q);
    const invitedTab = queryText(req.query.status) === "invited";
    const all = state.waitlist.map(waitlistAnswer);
    const waiting = all.filter((entry) => !entry.invitedAt);
    const invited = all.filter((entry) => entry.invitedAt);
    const shown = (
      invitedTab
        ? [...invited].sort((a, b) => (b.invitedAt ?? "").localeCompare(a.invitedAt ?? ""))
        : waiting
    ).filter((entry) => matches(q, [entry.email]));
    res.json({
      ...page(shown, req),
      counts: {
        waiting: waiting.length,
        invited: invited.length,
        signedUp: invited.filter((entry) => entry.signedUp).length,
      },
      oldestWaitingAt: waiting[0]?.createdAt ?? null,
    });
  });

  router.post("/waitlist/invite", (req, res) => {
    const admin = requireStaff(req);
    const ids = req.body?.ids;
    if (!Array.isArray(ids) || !ids.every((id) => typeof id === "string")) {
      throw new HttpError(400, "ids must be a list of entry ids", "VALIDATION_ERROR");
    }
    let invited = 0;
    /** @type {string[]} */
    const failed = [];
    for (const id of new Set(ids)) {
      const entry = state.waitlist.find((candidate) => candidate.id === id);
      if (!entry) {
        failed.push(`${id}: not on the waitlist`);
        continue;
      }
      if (entry.invitedAt) {
        failed.push(`${entry.email}: already invited`);
        continue;
      }
      const invite = newSignupInvite(entry.email, 7, admin.id);
      mailInvite(req, invite);
      entry.invitedAt = new Date().toISOString();
      entry.inviteCode = invite.code;
      recordAudit(admin.id, "WAITLIST_INVITED", "WAITLIST", entry.id);
      invited += 1;
    }
    res.json({ invited, failed });
  });

  router.delete("/waitlist/:id", (req, res) => {
    const admin = requireStaff(req);
    const at = state.waitlist.findIndex((entry) => entry.id === req.params.id);
    if (at === -1) throw new HttpError(404, "Not on the waitlist.", "NOT_FOUND");
    state.waitlist.splice(at, 1);
    recordAudit(admin.id, "WAITLIST_REMOVED", "WAITLIST", req.params.id);
    res.status(204).end();
  });

  router.get("/system", (_req, res) => {
    /** @type {Record<string, number>} */
    const byStatus = {};
    for (const item of state.items) byStatus[item.status] = (byStatus[item.status] ?? 0) + 1;
    const synced = state.items
      .map((item) => item.lastSyncedAt)
      .filter((at) => at !== null)
      .sort()
      .at(-1);
    res.json({
      items: {
        total: state.items.length,
        byStatus,
        problems: state.items
          .filter((item) => item.status !== "ACTIVE")
          .map((item) => ({
            id: item.id,
            institutionName: item.institutionName,
            householdId: item.householdId,
            householdName:
              listHouseholds().find((h) => h.householdId === item.householdId)?.name ?? "",
            status: item.status,
            since: item.since,
            consentExpiresAt: item.consentExpiresAt,
          })),
      },
      services: { lastSyncAt: synced ?? null, bounces24h: 2, lastEmailEventAt: ago(40 * 60_000) },
    });
  });

  router.get("/audit", (req, res) => {
    const action = queryText(req.query.action);
    const targetType = queryText(req.query.targetType);
    const targetId = typeof req.query.targetId === "string" ? req.query.targetId : "";
    const rows = state.audit
      .filter(
        (entry) =>
          (!action || entry.action === action) &&
          (!targetType || entry.targetType === targetType) &&
          (!targetId || entry.targetId === targetId),
      )
      .map((entry) => {
        const admin = store.users.get(entry.adminId);
        return {
          id: entry.id,
          action: entry.action,
          targetType: entry.targetType,
          targetId: entry.targetId,
          admin: admin ? { email: admin.email } : null,
          createdAt: entry.createdAt,
        };
      });
    res.json(page(rows, req));
  });

  router.get("/users", (req, res) => {
    const q = queryText(req.query.q);
    const verified = queryText(req.query.verified);
    const twoFactor = queryText(req.query.twoFactor);
    const rows = [...store.users.values()]
      .filter((user) => matches(q, [user.name, user.email, user.id]))
      .filter((user) => !verified || user.emailVerified === (verified === "yes"))
      .filter((user) => !twoFactor || (user.totpSecret !== null) === (twoFactor === "yes"));
    const ordered = sorted(
      rows,
      req,
      { name: (user) => user.name, createdAt: (user) => user.createdAt },
      "createdAt",
    );
    res.json(page(ordered.map(userRow), req));
  });

  router.get("/users/:id", (req, res) => {
    const user = findUser(req.params.id);
    const membership = membershipOf(user.id);
    res.json({
      id: user.id,
      name: user.name,
      email: user.email,
      emailVerified: user.emailVerified,
      twoFactorEnabled: user.totpSecret !== null,
      banned: user.banned === true,
      banReason: user.banReason ?? null,
      role: user.role,
      createdAt: user.createdAt,
      inviteCode: [...store.invites].find(([, userId]) => userId === user.id)?.[0] ?? null,
      household: membership
        ? {
            id: membership.household.householdId,
            name: membership.household.name,
            role: membership.role,
          }
        : null,
      items: membership ? itemCounts(membership.household.householdId) : { total: 0, failing: 0 },
      sessions: sessionsOf(user.id).map(([, session]) => {
        const meta = state.sessionMeta.get(session.id);
        return {
          id: session.id,
          userAgent: meta?.userAgent ?? null,
          ipAddress: meta?.ipAddress ?? null,
          updatedAt: meta?.updatedAt ?? new Date().toISOString(),
          impersonatedBy: session.impersonatedBy,
        };
      }),
    });
  });

  router.delete("/users/:id/sessions/:sessionId", (req, res) => {
    const admin = requireStaff(req);
    const user = findUser(req.params.id);
    const found = sessionsOf(user.id).find(([, session]) => session.id === req.params.sessionId);
    if (!found) throw new HttpError(404, "No such session.", "NOT_FOUND");
    store.sessions.delete(found[0]);
    recordAudit(admin.id, "SESSION_REVOKED", "USER", user.id);
    res.status(204).end();
  });

  router.post("/users/:id/resend-verification", (req, res) => {
    const admin = requireStaff(req);
    const user = findUser(req.params.id);
    if (user.emailVerified) throw new HttpError(409, "This email is verified already.", "VERIFIED");
    const token = randomToken();
    store.mailTokens.set(token, { userId: user.id, kind: "verify", expiresAt: Date.now() + hour });
    const origin = linkOrigin(req);
    store.outbox.push({
      id: store.outbox.length + 1,
      to: user.email,
      kind: "verification",
      subject: "Confirm your email for Talvik",
      link: `${origin}/verify?token=${token}`,
      sentAt: new Date().toISOString(),
    });
    recordAudit(admin.id, "VERIFICATION_RESENT", "USER", user.id);
    res.json({ ok: true });
  });

  router.post("/users/:id/unverify", (req, res) => {
    const admin = requireStaff(req);
    const user = findUser(req.params.id);
    user.emailVerified = false;
    endSessions(user.id);
    recordAudit(admin.id, "USER_UNVERIFIED", "USER", user.id);
    res.json({ ok: true });
  });

  router.get("/households", (req, res) => {
    const q = queryText(req.query.q);
    const rows = listHouseholds()
      .map((household) => ({
        id: household.householdId,
        name: household.name,
        owner: ownerOf(household),
        items: itemCounts(household.householdId),
        createdAt: state.householdCreated.get(household.householdId) ?? ago(200 * day),
      }))
      .filter((row) => matches(q, [row.name, row.owner?.name, row.owner?.email, row.id]));
    const ordered = sorted(
      rows,
      req,
      { name: (row) => row.name, createdAt: (row) => row.createdAt },
      "createdAt",
    );
    res.json(page(ordered, req));
  });

  router.get("/households/:id", (req, res) => {
    const household = findHousehold(req.params.id);
    res.json({
      id: household.householdId,
      name: household.name,
      createdAt: state.householdCreated.get(household.householdId) ?? ago(200 * day),
      memberList: [...household.members].map(([userId, role]) => ({
        userId,
        name: store.users.get(userId)?.name ?? "",
        role,
      })),
      pendingInvites: household.invites.map((invite) => ({
        id: invite.id,
        email: invite.email,
        expiresAt: invite.expiresAt,
      })),
      itemList: itemsOf(household.householdId).map((item) => ({
        id: item.id,
        institutionName: item.institutionName,
        lastSyncedAt: item.lastSyncedAt,
        status: item.status,
      })),
    });
  });

  router.post("/households/:id/sync", (req, res) => {
    requireStaff(req);
    const household = findHousehold(req.params.id);
    const queued = itemsOf(household.householdId).filter(
      (item) => item.status !== "REVOKED",
    ).length;
    res.json({ queued });
  });

  router.get("/releases", (req, res) => {
    res.json(page(state.releases, req));
  });

  router.get("/releases/audience", (req, res) => {
    const version = queryText(req.query.version);
    const users = allUserIds();
    const held = holdersOf(version);
    res.json({
      users: users.length,
      emails: users.filter((id) => store.users.get(id)?.emailVerified).length,
      held: users.filter((id) => held.has(id)).length,
    });
  });

  router.post("/releases", (req, res) => {
    const admin = requireStaff(req);
    const version = requireText(req.body, "version").trim();
    const title = requireText(req.body, "title").trim();
    const markdown = requireText(req.body, "markdown");
    const rawLink = req.body?.link;
    const link = typeof rawLink === "string" && rawLink.trim() ? rawLink.trim() : null;
    const summary = summaryOf(markdown);
    const held = holdersOf(version);
    state.holders.set(version, held);
    let inserted = 0;
    for (const userId of allUserIds()) {
      if (held.has(userId)) continue;
      held.add(userId);
      deliverNotification(userId, {
        kind: "RELEASE_NOTES",
        title,
        body: summary || title,
        href: null,
        detail: { type: "release", markdown, link },
      });
      inserted += 1;
    }
    let release = state.releases.find((entry) => entry.version === version);
    if (!release) {
      release = {
        id: `rel-${randomToken(6)}`,
        version,
        title,
        markdown,
        link,
        publishedAt: new Date().toISOString(),
        publishedBy: admin.email,
        reach: 0,
      };
      state.releases.unshift(release);
    }
    release.reach += inserted;
    recordAudit(admin.id, "RELEASE_PUBLISHED", "RELEASE", release.id);
    res.json({ inserted });
  });

  return router;
}

/** The staff actions of the session service. */
export function staffAuthRouter() {
  const router = Router();
  /** @param {Request} req */
  const target = (req) => {
    const admin = requireStaff(req);
    const user = findUser(requireText(req.body, "userId"));
    return { admin, user };
  };

  router.post("/impersonate-user", (req, res) => {
    const { admin, user } = target(req);
    if (user.id === admin.id) throw new HttpError(400, "You are already yourself.", "SELF");
    if (user.banned) throw new HttpError(409, "This user is banned.", "BANNED_USER");
    const token = randomToken();
    const id = randomToken(12);
    store.sessions.set(token, {
      id,
      userId: user.id,
      expiresAt: Date.now() + impersonationLifetime,
      impersonatedBy: admin.id,
    });
    state.sessionMeta.set(id, {
      userAgent: req.headers["user-agent"] ?? null,
      ipAddress: req.socket.remoteAddress ?? null,
      updatedAt: new Date().toISOString(),
    });
    recordAudit(admin.id, "IMPERSONATION_STARTED", "USER", user.id);
    res.set("set-auth-token", token);
    res.json({ success: true });
  });

  router.post("/revoke-user-sessions", (req, res) => {
    const { admin, user } = target(req);
    endSessions(user.id);
    recordAudit(admin.id, "SESSIONS_REVOKED", "USER", user.id);
    res.json({ success: true });
  });

  router.post("/ban-user", (req, res) => {
    const { admin, user } = target(req);
    if (user.id === admin.id) throw new HttpError(400, "You cannot ban yourself.", "SELF");
    user.banned = true;
    user.banReason = typeof req.body?.banReason === "string" ? req.body.banReason : null;
    endSessions(user.id);
    recordAudit(admin.id, "USER_BANNED", "USER", user.id);
    res.json({ success: true });
  });

  router.post("/unban-user", (req, res) => {
    const { admin, user } = target(req);
    user.banned = false;
    user.banReason = null;
    recordAudit(admin.id, "USER_UNBANNED", "USER", user.id);
    res.json({ success: true });
  });

  router.post("/remove-user", (req, res) => {
    const { admin, user } = target(req);
    if (user.id === admin.id) throw new HttpError(400, "You cannot delete yourself.", "SELF");
    const membership = membershipOf(user.id);
    if (membership) {
      const { household, role } = membership;
      household.members.delete(user.id);
      const owners = [...household.members.values()].filter((r) => r === "OWNER").length;
      if (role === "OWNER" && owners === 0) {
        deleteHousehold(household.householdId);
        state.items = state.items.filter((item) => item.householdId !== household.householdId);
      }
    }
    endSessions(user.id);
    store.users.delete(user.id);
    recordAudit(admin.id, "USER_REMOVED", "USER", user.id);
    res.json({ success: true });
  });

  return router;
}

/** Test hooks of the console: the page size of its lists. */
export function adminTestRouter() {
  const router = Router();
  router.post("/admin/page-size", (req, res) => {
    const size = Number(req.body?.size);
    state.pageSize = Number.isInteger(size) && size > 0 ? size : defaultPageSize;
    res.status(204).end();
  });
  return router;
}

/** Puts back the console's seed; runs after the accounts and households have been reset. */
export function resetAdmin() {
  state.pageSize = defaultPageSize;
  state.invites = [];
  state.waitlist = [];
  state.audit = [];
  state.items = [];
  state.releases = [];
  state.holders.clear();
  state.householdCreated.clear();
  state.lastActive.clear();
  state.sessionMeta.clear();
  state.nextAuditId = 1;
  seedAccounts();
  seedInvitesAndWaitlist();
  seedItemsAndReleases();
  seedAudit();
}

function seedAccounts() {
  const owner = store.users.get("u-owner");
  const passwordHash = owner?.passwordHash ?? "";
  if (owner) owner.createdAt = ago(320 * day);
  const households = extraHouseholdNames.map((name, index) => ({
    householdId: `h-seed-${index + 1}`,
    name,
    members: new Map(),
    invites: [],
  }));
  for (const seed of extraUsers) {
    store.users.set(seed.id, {
      id: seed.id,
      name: seed.name,
      email: seed.email,
      image: null,
      emailVerified: seed.emailVerified,
      role: "user",
      passwordHash,
      totpSecret: seed.twoFactor ? "JBSWY3DPEHPK3PXPJBSWY3DPEHPK3PXQ" : null,
      backupCodes: new Set(),
      lastTotpCounter: -1,
      createdAt: ago(seed.daysAgo * day),
      banned: seed.banned,
      banReason: seed.banned ? "Chargeback fraud reported by the bank" : null,
    });
    state.lastActive.set(
      seed.id,
      seed.activeHoursAgo === null ? null : ago(seed.activeHoursAgo * hour),
    );
    const household = households[seed.household];
    if (household)
      household.members.set(seed.id, household.members.size === 0 ? "OWNER" : seed.role);
  }
  // Staff use the product too, so the account menu's way into the console is there for them.
  households.push({
    householdId: "h-staff",
    name: "Staff household",
    members: new Map([["u-staff", "OWNER"]]),
    invites: [],
  });
  households.forEach((household, index) => {
    putHousehold(household);
    state.householdCreated.set(household.householdId, ago((index < 1 ? 3 : 20 + index * 30) * day));
  });
  state.householdCreated.set("h-hill", ago(300 * day));
  state.householdCreated.set("h-twostep", ago(250 * day));
  for (const [id, hoursAgo] of [
    ["u-owner", 1],
    ["u-editor", 30],
    ["u-viewer", 90],
    ["u-staff", 0],
  ]) {
    state.lastActive.set(String(id), ago(Number(hoursAgo) * hour));
  }
  // Sessions on other devices, so the drawers show some.
  const devices = [
    ["u-owner", "Talvik/1.4 (Macintosh; macOS 15.2)", "203.0.113.24", 1],
    ["u-owner", "Talvik/1.4 (Windows NT 10.0)", "198.51.100.7", 50],
    ["u-seed-01", "Talvik/1.3 (Macintosh; macOS 14.6)", "192.0.2.44", 6],
    ["u-seed-02", "Talvik/1.4 (X11; Linux x86_64)", "192.0.2.45", 12],
  ];
  for (const [userId, userAgent, ipAddress, hoursAgo] of devices) {
    const id = randomToken(12);
    store.sessions.set(randomToken(), {
      id,
      userId: String(userId),
      expiresAt: Date.now() + 7 * day,
      impersonatedBy: null,
    });
    state.sessionMeta.set(id, {
      userAgent: String(userAgent),
      ipAddress: String(ipAddress),
      updatedAt: ago(Number(hoursAgo) * hour),
    });
  }
}

function seedInvitesAndWaitlist() {
  const staff = "u-staff";
  /** @param {Partial<Invite> & { email: string, createdDaysAgo: number, expiresInDays: number }} fields */
  const add = ({ createdDaysAgo, expiresInDays, ...fields }) => {
    /** @type {Invite} */
    const invite = {
      id: `inv-seed-${state.invites.length + 1}`,
      code: `SEED-${String(state.invites.length + 1).padStart(3, "0")}`,
      kind: "signup",
      role: "",
      invitedBy: staff,
      usedBy: null,
      usedAt: null,
      revokedAt: null,
      createdAt: ago(createdDaysAgo * day),
      expiresAt: new Date(Date.now() - createdDaysAgo * day + expiresInDays * day).toISOString(),
      ...fields,
    };
    state.invites.push(invite);
    if (invite.kind === "signup" && !invite.revokedAt && !invite.usedAt) {
      store.invites.set(invite.code, null);
      store.inviteExpiry.set(invite.code, Date.parse(invite.expiresAt));
    }
    return invite;
  };
  // Newest first: two expire within a day, some pending, accepted, expired, revoked, CLI-made.
  add({ email: "nadia@example.test", createdDaysAgo: 6.5, expiresInDays: 7 });
  add({ email: "omar@example.test", createdDaysAgo: 6.7, expiresInDays: 7 });
  for (let i = 0; i < 14; i++) {
    add({ email: `guest${i + 1}@example.test`, createdDaysAgo: 1 + i * 0.3, expiresInDays: 14 });
  }
  add({
    email: "grandma@talvik.test",
    kind: "household",
    role: "VIEWER",
    createdDaysAgo: 2,
    expiresInDays: 7,
  });
  add({
    email: extraUsers[0]?.email ?? "",
    usedBy: extraUsers[0]?.name ?? null,
    usedAt: ago(1 * day),
    createdDaysAgo: 3,
    expiresInDays: 7,
  });
  add({
    email: extraUsers[1]?.email ?? "",
    usedBy: extraUsers[1]?.name ?? null,
    usedAt: ago(2 * day),
    createdDaysAgo: 4,
    expiresInDays: 7,
  });
  add({ email: "late@example.test", createdDaysAgo: 20, expiresInDays: 7 });
  add({
    email: "changed-mind@example.test",
    createdDaysAgo: 12,
    expiresInDays: 14,
    revokedAt: ago(10 * day),
  });
  add({ email: "cli-made@example.test", invitedBy: null, createdDaysAgo: 25, expiresInDays: 30 });
  add({ email: "old@example.test", createdDaysAgo: 90, expiresInDays: 7 });

  for (let i = 0; i < 25; i++) {
    state.waitlist.push({
      id: `wl-${String(i + 1).padStart(2, "0")}`,
      email: `waiting${String(i + 1).padStart(2, "0")}@example.test`,
      createdAt: ago((60 - i * 2) * day),
      invitedAt: null,
      inviteCode: null,
    });
  }
  for (let i = 0; i < 4; i++) {
    const code = `WL-DONE-${i + 1}`;
    state.waitlist.push({
      id: `wl-invited-${i + 1}`,
      email: `early${i + 1}@example.test`,
      createdAt: ago((120 - i) * day),
      invitedAt: ago((90 - i * 10) * day),
      inviteCode: code,
    });
    store.invites.set(code, i < 2 ? `u-seed-0${i + 3}` : null);
  }
}

function seedItemsAndReleases() {
  seedItems.forEach((seed, index) => {
    state.items.push({
      id: `item-${index + 1}`,
      householdId: seed.householdId,
      institutionName: seed.institutionName,
      status: seed.status,
      lastSyncedAt: ago(seed.syncedHoursAgo * hour),
      since: ago((seed.status === "ACTIVE" ? 200 : seed.syncedHoursAgo / 24 + 1) * day),
      consentExpiresAt: seed.status === "PENDING_EXPIRATION" ? ahead(5 * day) : null,
    });
  });
  const everyone = allUserIds();
  for (const seed of seedReleases) {
    state.releases.push({
      id: seed.id,
      version: seed.version,
      title: seed.title,
      markdown: seed.markdown,
      link: seed.link,
      publishedAt: ago(seed.daysAgo * day),
      publishedBy: "staff@talvik.test",
      reach: everyone.length,
    });
    state.holders.set(seed.version, new Set(everyone));
  }
}

function seedAudit() {
  const actions = [
    ["INVITE_SENT", "INVITE", "inv-seed-3"],
    ["WAITLIST_INVITED", "WAITLIST", "wl-invited-1"],
    ["USER_BANNED", "USER", "u-seed-08"],
    ["VERIFICATION_RESENT", "USER", "u-unverified"],
    // Listed stop first: the log is written oldest first, so each start lands before its stop.
    ["IMPERSONATION_STOPPED", "USER", "u-owner"],
    ["IMPERSONATION_STARTED", "USER", "u-owner"],
    ["SESSIONS_REVOKED", "USER", "u-seed-02"],
    ["INVITE_REVOKED", "INVITE", "inv-seed-20"],
    ["WAITLIST_REMOVED", "WAITLIST", "wl-gone"],
  ];
  // A year of history, oldest first into the log (which keeps the newest first).
  for (let i = 52; i >= 1; i--) {
    const [action, targetType, targetId] = actions[i % actions.length] ?? actions[0] ?? [];
    // The oldest lines were written by an admin whose account is gone.
    const adminId = i > 48 ? "u-former-admin" : "u-staff";
    recordAudit(adminId, String(action), String(targetType), String(targetId), ago(i * 7 * day));
  }
  for (const release of [...seedReleases].reverse()) {
    recordAudit("u-staff", "RELEASE_PUBLISHED", "RELEASE", release.id, ago(release.daysAgo * day));
  }
  state.audit.sort((a, b) => b.createdAt.localeCompare(a.createdAt));
}
