// The staff console's service area: lists and records across all households, the staff
// actions on users, invites, the waiting list, releases, and the audit log of every one of them.
// Only a staff member's own session gets in; a session viewing as someone else is refused.
// Each area of the console has a module of its own; this one mounts them.
import { Router } from "express";
import { auditRouter } from "./adminAudit.mjs";
import { householdsRouter } from "./adminHouseholds.mjs";
import { invitesRouter } from "./adminInvites.mjs";
import { overviewRouter } from "./adminOverview.mjs";
import { releasesRouter } from "./adminReleases.mjs";
import { defaultPageSize, requireStaff, setLinkOrigins, state } from "./adminState.mjs";
import { systemRouter } from "./adminSystem.mjs";
import { usersRouter } from "./adminUsers.mjs";
import { waitlistRouter } from "./adminWaitlist.mjs";

export { resetAdmin } from "./adminReset.mjs";
export { impersonationGuard, recordAudit } from "./adminState.mjs";
export { staffAuthRouter } from "./adminUsers.mjs";

/** @param {string[]} origins */
export function adminRouter(origins) {
  setLinkOrigins(origins);
  const router = Router();
  router.use((req, _res, next) => {
    requireStaff(req);
    next();
  });
  router.use(overviewRouter());
  router.use(invitesRouter());
  router.use(waitlistRouter());
  router.use(systemRouter());
  router.use(auditRouter());
  router.use(usersRouter());
  router.use(householdsRouter());
  router.use(releasesRouter());
  return router;
}

/** Test hooks of the console: the page size of its lists. */
export function adminTestRouter() {
  const router = Router();
  router.post("/admin/page-size", (req, res) => {
    const size = Number(req.body?.size);
    state.pageSize = Number.isInteger(size) && size > 0 ? size : defaultPageSize;
    res.status(204).end();
  });
  return router;
}
