// Households and roles: who belongs where, the household answer, and the rule that a member who
// may only view cannot change household data.
import { Router } from "express";
import { sessionOf } from "./auth.mjs";
import { HttpError } from "./http.mjs";
import { findUserByEmail, store } from "./store.mjs";

/** @typedef {import("express").Request} Request @typedef {import("express").Response} Response @typedef {import("express").NextFunction} NextFunction */
/** @typedef {"OWNER" | "MEMBER" | "VIEWER"} Role */
/** @typedef {{ id: string, email: string, role: Role, expiresAt: string }} Invite */
/** @typedef {{ householdId: string, name: string, members: Map<string, Role>, invites: Invite[] }} Household */

const day = 86_400_000;

/** @type {{ householdId: string, name: string, members: [string, Role][], invites: { email: string, role: Role, inDays: number }[] }[]} */
const seedHouseholds = [
  {
    householdId: "h-hill",
    name: "Hill household",
    members: [
      ["u-owner", "OWNER"],
      ["u-editor", "MEMBER"],
      ["u-viewer", "VIEWER"],
    ],
    invites: [{ email: "grandpa@talvik.test", role: "VIEWER", inDays: 5 }],
  },
  {
    householdId: "h-twostep",
    name: "Twostep household",
    members: [["u-twostep", "OWNER"]],
    invites: [],
  },
];

/** @type {Map<string, Household>} */
const households = new Map();

export function resetHouseholds() {
  households.clear();
  const now = Date.now();
  for (const seed of seedHouseholds) {
    households.set(seed.householdId, {
      householdId: seed.householdId,
      name: seed.name,
      members: new Map(seed.members),
      invites: seed.invites.map((invite, index) => ({
        id: `${seed.householdId}-invite-${index + 1}`,
        email: invite.email,
        role: invite.role,
        expiresAt: new Date(now + invite.inDays * day).toISOString(),
      })),
    });
  }
}
resetHouseholds();

/** Every household, for the staff console. */
export function listHouseholds() {
  return [...households.values()];
}

/** @param {Household} household */
export function putHousehold(household) {
  households.set(household.householdId, household);
}

/** @param {string} householdId */
export function deleteHousehold(householdId) {
  households.delete(householdId);
}

/** @param {string} userId @returns {{ household: Household, role: Role } | null} */
export function membershipOf(userId) {
  for (const household of households.values()) {
    const role = household.members.get(userId);
    if (role) return { household, role };
  }
  return null;
}

/** The signed-in user of a request, or a 401. @param {Request} req */
export function requireUser(req) {
  const found = sessionOf(req);
  if (!found) throw new HttpError(401, "Not signed in", "UNAUTHORIZED");
  return found.user;
}

/** The signed-in user with their household and role, or a 401/403. @param {Request} req */
export function requireMembership(req) {
  const user = requireUser(req);
  const membership = membershipOf(user.id);
  if (!membership) throw new HttpError(403, "This account is not in a household.", "NO_HOUSEHOLD");
  return { user, ...membership };
}

const writeMethods = new Set(["POST", "PUT", "PATCH", "DELETE"]);
// A member's own settings and the staff console stay writable for every role.
const exemptPrefixes = [
  "/api/household",
  "/api/profile",
  "/api/notifications",
  "/api/admin",
  "/api/auth",
  "/api/signup",
];

/** Refuses a viewer's writes to household data. @param {Request} req @param {Response} _res @param {NextFunction} next */
export function viewerGuard(req, _res, next) {
  const path = req.baseUrl + req.path;
  if (!writeMethods.has(req.method) || exemptPrefixes.some((prefix) => path.startsWith(prefix))) {
    next();
    return;
  }
  const found = sessionOf(req);
  if (found && membershipOf(found.user.id)?.role === "VIEWER") {
    next(new HttpError(403, "You have view-only access to this household.", "FORBIDDEN"));
    return;
  }
  next();
}

export function householdRouter() {
  const router = Router();
  router.get("/", (req, res) => {
    const { user, household, role } = requireMembership(req);
    res.json({
      householdId: household.householdId,
      name: household.name,
      viewerRole: role,
      viewerUserId: user.id,
      members: [...household.members].map(([userId, memberRole]) => {
        const member = store.users.get(userId);
        return { userId, name: member?.name ?? "", email: member?.email ?? "", role: memberRole };
      }),
      invites: household.invites,
    });
  });
  return router;
}

/** Test hooks: take a user out of their household. */
export function householdTestRouter() {
  const router = Router();
  router.post("/leave", (req, res) => {
    const user = findUserByEmail(String(req.body?.email ?? ""));
    if (!user) throw new HttpError(404, "No such user");
    membershipOf(user.id)?.household.members.delete(user.id);
    res.status(204).end();
  });
  return router;
}
