// The console's invites: signup codes sent by staff, listed with their status, sent again or
// revoked.
import { Router } from "express";
import { day } from "./adminSeed.mjs";
import {
  linkOrigin,
  matches,
  page,
  queryText,
  recordAudit,
  requireStaff,
  state,
} from "./adminState.mjs";
import { HttpError, requireText } from "./http.mjs";
import { randomToken, store } from "./store.mjs";

/** @typedef {import("express").Request} Request */
/** @typedef {import("./adminState.mjs").Invite} Invite */

/** @param {Invite} invite */
export function inviteStatus(invite) {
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
export function newSignupInvite(email, days, adminId) {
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

/** @param {Request} req @param {Invite} invite */
export function mailInvite(req, invite) {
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

/** The invite list and the staff actions on one invite. */
export function invitesRouter() {
  const router = Router();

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

  return router;
}
