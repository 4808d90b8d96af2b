// The product tour's state and the staff member's way back from acting as a user.
import { Router } from "express";
import { recordAudit } from "./admin.mjs";
import { requireUser } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { findUserByEmail, randomToken, store } from "./store.mjs";

const sessionLifetime = 7 * 86_400_000;

// Tests that want the tour to start ask for it; everyone else has finished it.
let tourCompleted = true;

export function resetTour() {
  tourCompleted = true;
}

export function tourRouter() {
  const router = Router();
  router.get("/tour", (req, res) => {
    requireUser(req);
    res.json({ completed: tourCompleted });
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
  router.post("/tour", (req, res) => {
    tourCompleted = req.body?.completed !== false;
    res.status(204).end();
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
