// The owner's changes to a household: its name, members' access, removals, invites and the
// hand-over of ownership. Every other role is refused, whatever the page shows.
import { randomUUID } from "node:crypto";
import { Router } from "express";
import { requireMembership } from "./household.mjs";
import { HttpError, requireText } from "./http.mjs";
import { store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("./household.mjs").Role} Role */

const day = 86_400_000;
const inviteLifetime = 7 * day;
const maxNameLength = 60;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const grantable = ["MEMBER", "VIEWER"];

/** The signed-in owner and their household, or a 403. @param {Request} req */
function requireOwner(req) {
  const { user, household, role } = requireMembership(req);
  if (role !== "OWNER") {
    throw new HttpError(403, "Only the household's owner can do that.", "FORBIDDEN");
  }
  return { user, household };
}

/** Another member of the owner's household, or a 4xx. @param {Request} req @param {string} userId */
function otherMember(req, userId) {
  const { user, household } = requireOwner(req);
  if (userId === user.id) throw new HttpError(400, "You cannot do that to yourself.", "SELF");
  const role = household.members.get(userId);
  if (!role) throw new HttpError(404, "That person is not in this household.", "NOT_FOUND");
  return { user, household, role };
}

/** @param {unknown} value @returns {Role} */
function grantableRole(value) {
  if (typeof value !== "string" || !grantable.includes(value)) {
    throw new HttpError(400, "role must be MEMBER or VIEWER", "VALIDATION_ERROR");
  }
  return /** @type {Role} */ (value);
}

/** @param {string[]} origins */
export function householdSettingsRouter(origins) {
  const router = Router();

  router.patch("/", (req, res) => {
    const { household } = requireOwner(req);
    const name = requireText(req.body, "name").trim();
    if (name.length > maxNameLength) {
      throw new HttpError(
        400,
        `The name can have at most ${maxNameLength} characters.`,
        "TOO_LONG",
      );
    }
    household.name = name;
    res.json({ householdId: household.householdId, name: household.name });
  });

  router.patch("/members/:userId", (req, res) => {
    const { household, role } = otherMember(req, req.params.userId);
    if (role === "OWNER") throw new HttpError(400, "The owner's access cannot change.", "OWNER");
    household.members.set(req.params.userId, grantableRole(req.body?.role));
    res.status(204).end();
  });

  router.delete("/members/:userId", (req, res) => {
    const { household } = otherMember(req, req.params.userId);
    household.members.delete(req.params.userId);
    res.status(204).end();
  });

  router.post("/transfer", (req, res) => {
    const userId = requireText(req.body, "userId");
    const { user, household, role } = otherMember(req, userId);
    if (role === "OWNER") throw new HttpError(400, "That member is already an owner.", "OWNER");
    household.members.set(userId, "OWNER");
    household.members.set(user.id, "MEMBER");
    res.status(204).end();
  });

  router.post("/invites", (req, res) => {
    const { user, household } = requireOwner(req);
    const email = requireText(req.body, "email").trim().toLowerCase();
    const role = grantableRole(req.body?.role);
    if (!emailPattern.test(email)) throw new HttpError(400, "Invalid email", "INVALID_EMAIL");
    const known = [...household.members.keys()].some((id) => store.users.get(id)?.email === email);
    if (known) throw new HttpError(409, "That person is already in the household.", "MEMBER");
    if (household.invites.some((invite) => invite.email === email)) {
      throw new HttpError(409, "That address already has a pending invite.", "INVITED");
    }
    const invite = {
      id: `${household.householdId}-invite-${randomUUID()}`,
      email,
      role,
      expiresAt: new Date(Date.now() + inviteLifetime).toISOString(),
    };
    household.invites.push(invite);
    const origin = req.headers.origin;
    const page = origin && origins.includes(origin) ? origin : (origins[0] ?? "");
    store.outbox.push({
      id: store.outbox.length + 1,
      to: email,
      kind: "invite",
      subject: `${user.name} invited you to ${household.name} on Talvik`,
      link: `${page}/signup`,
      sentAt: new Date().toISOString(),
    });
    res.status(201).json(invite);
  });

  router.delete("/invites/:id", (req, res) => {
    const { household } = requireOwner(req);
    const index = household.invites.findIndex((invite) => invite.id === req.params.id);
    if (index < 0) throw new HttpError(404, "That invite no longer exists.", "NOT_FOUND");
    household.invites.splice(index, 1);
    res.status(204).end();
  });

  return router;
}
