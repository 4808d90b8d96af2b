// The console's audit log: every staff action, filtered by action and target.
import { Router } from "express";
import { page, queryText, state } from "./adminState.mjs";
import { store } from "./store.mjs";

/** The audit log, newest first. */
export function auditRouter() {
  const router = Router();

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

  return router;
}
