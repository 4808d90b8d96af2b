// The product tour's state and the staff member's way back from acting as a user.
import { Router } from "express";
import { recordAudit } from "./admin.mjs";
import { requireUser } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { findUserByEmail, randomToken, store } from "./store.mjs";

const sessionLifetime = 7 * 86_400_000;

// The seeded household has long finished the tour; members who sign up, and tests that ask,
// have not. The mark lives on the user record, so a store reset puts it back.
export function tourRouter() {
  const router = Router();
  router.get("/tour", (req, res) => {
    res.json({ completed: requireUser(req).tourPending !== true });
  });
  router.post("/tour/complete", (req, res) => {
    const user = requireUser(req);
    delete user.tourPending;
    res.json({ success: true });
  });
  return router;
}

/** @param {string} userId @param {string | null} impersonatedBy */
function newSession(userId, impersonatedBy) {
  const token = randomToken();
  store.sessions.set(token, {
    id: randomToken(12),
    userId,
    expiresAt: Date.now() + sessionLifetime,
    impersonatedBy,
  });
  return token;
}

/** The end of acting as a user: the staff member gets a session of their own back. */
export function stopImpersonatingRouter() {
  const router = Router();
  router.post("/stop-impersonating", (req, res) => {
    const header = req.headers.authorization ?? "";
    const token = header.startsWith("Bearer ") ? header.slice(7) : "";
    const session = store.sessions.get(token);
    if (!session) throw new HttpError(401, "Not signed in", "UNAUTHORIZED");
    if (!session.impersonatedBy) {
      throw new HttpError(400, "This session is not impersonating anyone.", "NOT_IMPERSONATING");
    }
    store.sessions.delete(token);
    recordAudit(session.impersonatedBy, "IMPERSONATION_STOPPED", "USER", session.userId);
    res.set("set-auth-token", newSession(session.impersonatedBy, null));
    res.json({ success: true });
  });
  return router;
}

/** Test hooks: ask for the tour, and start a staff member's session as another user. */
export function tourTestRouter() {
  const router = Router();
  // { completed: false } asks for the tour, for one member by `email` or for everyone.
  router.post("/tour", (req, res) => {
    const email = req.body?.email;
    const one = typeof email === "string" ? findUserByEmail(email) : null;
    if (typeof email === "string" && !one) throw new HttpError(400, "no such user");
    for (const user of one ? [one] : store.users.values()) {
      if (req.body?.completed === false) user.tourPending = true;
      else delete user.tourPending;
    }
    res.status(204).end();
  });
  router.get("/tour", (req, res) => {
    const user = findUserByEmail(String(req.query.email ?? ""));
    if (!user) throw new HttpError(400, "no such user");
    res.json({ completed: user.tourPending !== true });
  });
  router.post("/impersonate", (req, res) => {
    const staff = findUserByEmail(String(req.body?.staff ?? ""));
    const user = findUserByEmail(String(req.body?.user ?? ""));
    if (!staff || !user || staff.role !== "admin")
      throw new HttpError(400, "staff and user are required");
    res.json({ token: newSession(user.id, staff.id) });
  });
  return router;
}
