// The console's overview: counts, recent signups, the invite funnel and what needs attention.
import { Router } from "express";
import { inviteStatus } from "./adminInvites.mjs";
import { day } from "./adminSeed.mjs";
import { state } from "./adminState.mjs";
import { listHouseholds, membershipOf } from "./household.mjs";
import { store } from "./store.mjs";

/** The overview's one answer. */
export function overviewRouter() {
  const router = Router();

  router.get("/overview", (_req, res) => {
    const weekAgo = Date.now() - 7 * day;
    const users = [...store.users.values()];
    const households = listHouseholds();
    const waiting = state.waitlist.filter((entry) => !entry.invitedAt);
    const monthAgo = Date.now() - 30 * day;
    const funnel = { accepted: 0, pending: 0, expired: 0, revoked: 0 };
    for (const invite of state.invites) {
      if (Date.parse(invite.createdAt) < monthAgo) continue;
      funnel[/** @type {keyof typeof funnel} */ (inviteStatus(invite))] += 1;
    }
    const expiringSoon = state.invites.filter(
      (invite) =>
        inviteStatus(invite) === "pending" && Date.parse(invite.expiresAt) - Date.now() < day,
    ).length;
    /** @type {unknown[]} */
    const attention = state.items
      .filter((item) => item.status === "LOGIN_REQUIRED" || item.status === "PENDING_EXPIRATION")
      .map((item) => ({
        kind: "item",
        institutionName: item.institutionName,
        status: item.status,
        householdName: listHouseholds().find((h) => h.householdId === item.householdId)?.name ?? "",
        householdId: item.householdId,
        since: item.since,
      }));
    if (expiringSoon > 0) attention.push({ kind: "invites", count: expiringSoon });
    const recent = [...users].sort((a, b) => b.createdAt.localeCompare(a.createdAt)).slice(0, 6);
    res.json({
      counts: {
        users: users.length,
        usersThisWeek: users.filter((user) => Date.parse(user.createdAt) >= weekAgo).length,
        households: households.length,
        householdsThisWeek: households.filter(
          (h) => Date.parse(state.householdCreated.get(h.householdId) ?? "") >= weekAgo,
        ).length,
        waitlist: waiting.length,
        oldestWaitingAt: waiting[0]?.createdAt ?? null,
      },
      recentSignups: recent.map((user) => ({
        id: user.id,
        name: user.name,
        email: user.email,
        householdName: membershipOf(user.id)?.household.name ?? null,
        inviteCode: [...store.invites].find(([, userId]) => userId === user.id)?.[0] ?? null,
        emailVerified: user.emailVerified,
        createdAt: user.createdAt,
      })),
      funnel,
      attention,
    });
  });

  return router;
}
