// The console's system health: bank connections by status, their problems, and the services.
import { Router } from "express";
import { ago } from "./adminSeed.mjs";
import { state } from "./adminState.mjs";
import { listHouseholds } from "./household.mjs";

/** The system health answer. */
export function systemRouter() {
  const router = Router();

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

  return router;
}
