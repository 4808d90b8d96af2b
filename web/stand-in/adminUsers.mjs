// The console's users: the list, one user's record and sessions, and the staff actions on a
// user (verification, sessions, viewing as them, banning, removal).
import { Router } from "express";
import { hour } from "./adminSeed.mjs";
import {
  endSessions,
  itemCounts,
  linkOrigin,
  matches,
  page,
  queryText,
  recordAudit,
  requireStaff,
  sessionsOf,
  sorted,
  state,
} from "./adminState.mjs";
import { deleteHousehold, membershipOf } from "./household.mjs";
import { HttpError, requireText } from "./http.mjs";
import { randomToken, store } from "./store.mjs";

/** @typedef {import("express").Request} Request */
/** @typedef {import("./store.mjs").StoredUser} StoredUser */

const impersonationLifetime = 15 * 60_000;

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

/** The user list, one user's record, and the console's actions on one user. */
export function usersRouter() {
  const router = Router();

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
