// The console's households: the list, one household's members, invites and bank items, and a
// sync of its items.
import { Router } from "express";
import { ago, day } from "./adminSeed.mjs";
import {
  itemCounts,
  itemsOf,
  matches,
  page,
  queryText,
  requireStaff,
  sorted,
  state,
} from "./adminState.mjs";
import { listHouseholds } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { store } from "./store.mjs";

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

/** The household list, one household, and a sync of its bank items. */
export function householdsRouter() {
  const router = Router();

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

  return router;
}
