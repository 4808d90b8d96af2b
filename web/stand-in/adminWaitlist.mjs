// The console's waiting list: people who asked for access, invited in batches or removed.
import { Router } from "express";
import { mailInvite, newSignupInvite } from "./adminInvites.mjs";
import { matches, page, queryText, recordAudit, requireStaff, state } from "./adminState.mjs";
import { HttpError } from "./http.mjs";
import { store } from "./store.mjs";

/** @typedef {import("./adminState.mjs").WaitlistEntry} WaitlistEntry */

/** The waiting list, and inviting or removing its entries. */
export function waitlistRouter() {
  const router = Router();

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

  return router;
}
