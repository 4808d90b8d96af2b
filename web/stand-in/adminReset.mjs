// Puts back the console's seeded records: extra users and households, invites, the waiting
// list, bank items, releases and a year of audit log.
import { allUserIds } from "./adminReleases.mjs";
import {
  ago,
  ahead,
  day,
  extraHouseholdNames,
  extraUsers,
  hour,
  seedItems,
  seedReleases,
} from "./adminSeed.mjs";
import { defaultPageSize, recordAudit, state } from "./adminState.mjs";
import { putHousehold } from "./household.mjs";
import { randomToken, store, storedUser } from "./store.mjs";

/** @typedef {import("./adminState.mjs").Invite} Invite */

/** Puts back the console's seed; runs after the accounts and households have been reset. */
export function resetAdmin() {
  state.pageSize = defaultPageSize;
  state.invites = [];
  state.waitlist = [];
  state.audit = [];
  state.items = [];
  state.releases = [];
  state.holders.clear();
  state.householdCreated.clear();
  state.lastActive.clear();
  state.sessionMeta.clear();
  state.nextAuditId = 1;
  seedAccounts();
  seedInvitesAndWaitlist();
  seedItemsAndReleases();
  seedAudit();
}

function seedAccounts() {
  const owner = store.users.get("u-owner");
  const passwordHash = owner?.passwordHash ?? "";
  if (owner) owner.createdAt = ago(320 * day);
  const households = extraHouseholdNames.map((name, index) => ({
    householdId: `h-seed-${index + 1}`,
    name,
    members: new Map(),
    invites: [],
  }));
  for (const seed of extraUsers) {
    store.users.set(
      seed.id,
      storedUser({
        id: seed.id,
        name: seed.name,
        email: seed.email,
        emailVerified: seed.emailVerified,
        passwordHash,
        totpSecret: seed.twoFactor ? "JBSWY3DPEHPK3PXPJBSWY3DPEHPK3PXQ" : null,
        createdAt: ago(seed.daysAgo * day),
        banned: seed.banned,
        banReason: seed.banned ? "Chargeback fraud reported by the bank" : null,
      }),
    );
    state.lastActive.set(
      seed.id,
      seed.activeHoursAgo === null ? null : ago(seed.activeHoursAgo * hour),
    );
    const household = households[seed.household];
    if (household)
      household.members.set(seed.id, household.members.size === 0 ? "OWNER" : seed.role);
  }
  // Staff use the product too, so the account menu's way into the console is there for them.
  households.push({
    householdId: "h-staff",
    name: "Staff household",
    members: new Map([["u-staff", "OWNER"]]),
    invites: [],
  });
  households.forEach((household, index) => {
    putHousehold(household);
    state.householdCreated.set(household.householdId, ago((index < 1 ? 3 : 20 + index * 30) * day));
  });
  state.householdCreated.set("h-hill", ago(300 * day));
  state.householdCreated.set("h-twostep", ago(250 * day));
  for (const [id, hoursAgo] of [
    ["u-owner", 1],
    ["u-editor", 30],
    ["u-viewer", 90],
    ["u-staff", 0],
  ]) {
    state.lastActive.set(String(id), ago(Number(hoursAgo) * hour));
  }
  // Sessions on other devices, so the drawers show some.
  const devices = [
    ["u-owner", "Talvik/1.4 (Macintosh; macOS 15.2)", "203.0.113.24", 1],
    ["u-owner", "Talvik/1.4 (Windows NT 10.0)", "198.51.100.7", 50],
    ["u-seed-01", "Talvik/1.3 (Macintosh; macOS 14.6)", "192.0.2.44", 6],
    ["u-seed-02", "Talvik/1.4 (X11; Linux x86_64)", "192.0.2.45", 12],
  ];
  for (const [userId, userAgent, ipAddress, hoursAgo] of devices) {
    const id = randomToken(12);
    store.sessions.set(randomToken(), {
      id,
      userId: String(userId),
      expiresAt: Date.now() + 7 * day,
      impersonatedBy: null,
    });
    state.sessionMeta.set(id, {
      userAgent: String(userAgent),
      ipAddress: String(ipAddress),
      updatedAt: ago(Number(hoursAgo) * hour),
    });
  }
}

function seedInvitesAndWaitlist() {
  const staff = "u-staff";
  /** @param {Partial<Invite> & { email: string, createdDaysAgo: number, expiresInDays: number }} fields */
  const add = ({ createdDaysAgo, expiresInDays, ...fields }) => {
    /** @type {Invite} */
    const invite = {
      id: `inv-seed-${state.invites.length + 1}`,
      code: `SEED-${String(state.invites.length + 1).padStart(3, "0")}`,
      kind: "signup",
      role: "",
      invitedBy: staff,
      usedBy: null,
      usedAt: null,
      revokedAt: null,
      createdAt: ago(createdDaysAgo * day),
      expiresAt: new Date(Date.now() - createdDaysAgo * day + expiresInDays * day).toISOString(),
      ...fields,
    };
    state.invites.push(invite);
    if (invite.kind === "signup" && !invite.revokedAt && !invite.usedAt) {
      store.invites.set(invite.code, null);
      store.inviteExpiry.set(invite.code, Date.parse(invite.expiresAt));
    }
    return invite;
  };
  // Newest first: two expire within a day, some pending, accepted, expired, revoked, CLI-made.
  add({ email: "nadia@example.test", createdDaysAgo: 6.5, expiresInDays: 7 });
  add({ email: "omar@example.test", createdDaysAgo: 6.7, expiresInDays: 7 });
  for (let i = 0; i < 14; i++) {
    add({ email: `guest${i + 1}@example.test`, createdDaysAgo: 1 + i * 0.3, expiresInDays: 14 });
  }
  add({
    email: "grandma@talvik.test",
    kind: "household",
    role: "VIEWER",
    createdDaysAgo: 2,
    expiresInDays: 7,
  });
  add({
    email: extraUsers[0]?.email ?? "",
    usedBy: extraUsers[0]?.name ?? null,
    usedAt: ago(1 * day),
    createdDaysAgo: 3,
    expiresInDays: 7,
  });
  add({
    email: extraUsers[1]?.email ?? "",
    usedBy: extraUsers[1]?.name ?? null,
    usedAt: ago(2 * day),
    createdDaysAgo: 4,
    expiresInDays: 7,
  });
  add({ email: "late@example.test", createdDaysAgo: 20, expiresInDays: 7 });
  add({
    email: "changed-mind@example.test",
    createdDaysAgo: 12,
    expiresInDays: 14,
    revokedAt: ago(10 * day),
  });
  add({ email: "cli-made@example.test", invitedBy: null, createdDaysAgo: 25, expiresInDays: 30 });
  add({ email: "old@example.test", createdDaysAgo: 90, expiresInDays: 7 });

  for (let i = 0; i < 25; i++) {
    state.waitlist.push({
      id: `wl-${String(i + 1).padStart(2, "0")}`,
      email: `waiting${String(i + 1).padStart(2, "0")}@example.test`,
      createdAt: ago((60 - i * 2) * day),
      invitedAt: null,
      inviteCode: null,
    });
  }
  for (let i = 0; i < 4; i++) {
    const code = `WL-DONE-${i + 1}`;
    state.waitlist.push({
      id: `wl-invited-${i + 1}`,
      email: `early${i + 1}@example.test`,
      createdAt: ago((120 - i) * day),
      invitedAt: ago((90 - i * 10) * day),
      inviteCode: code,
    });
    store.invites.set(code, i < 2 ? `u-seed-0${i + 3}` : null);
  }
}

function seedItemsAndReleases() {
  seedItems.forEach((seed, index) => {
    state.items.push({
      id: `item-${index + 1}`,
      householdId: seed.householdId,
      institutionName: seed.institutionName,
      status: seed.status,
      lastSyncedAt: ago(seed.syncedHoursAgo * hour),
      since: ago((seed.status === "ACTIVE" ? 200 : seed.syncedHoursAgo / 24 + 1) * day),
      consentExpiresAt: seed.status === "PENDING_EXPIRATION" ? ahead(5 * day) : null,
    });
  });
  const everyone = allUserIds();
  for (const seed of seedReleases) {
    state.releases.push({
      id: seed.id,
      version: seed.version,
      title: seed.title,
      markdown: seed.markdown,
      link: seed.link,
      publishedAt: ago(seed.daysAgo * day),
      publishedBy: "staff@talvik.test",
      reach: everyone.length,
    });
    state.holders.set(seed.version, new Set(everyone));
  }
}

function seedAudit() {
  const actions = [
    ["INVITE_SENT", "INVITE", "inv-seed-3"],
    ["WAITLIST_INVITED", "WAITLIST", "wl-invited-1"],
    ["USER_BANNED", "USER", "u-seed-08"],
    ["VERIFICATION_RESENT", "USER", "u-unverified"],
    // Listed stop first: the log is written oldest first, so each start lands before its stop.
    ["IMPERSONATION_STOPPED", "USER", "u-owner"],
    ["IMPERSONATION_STARTED", "USER", "u-owner"],
    ["SESSIONS_REVOKED", "USER", "u-seed-02"],
    ["INVITE_REVOKED", "INVITE", "inv-seed-20"],
    ["WAITLIST_REMOVED", "WAITLIST", "wl-gone"],
  ];
  // A year of history, oldest first into the log (which keeps the newest first).
  for (let i = 52; i >= 1; i--) {
    const [action, targetType, targetId] = actions[i % actions.length] ?? actions[0] ?? [];
    // The oldest lines were written by an admin whose account is gone.
    const adminId = i > 48 ? "u-former-admin" : "u-staff";
    recordAudit(adminId, String(action), String(targetType), String(targetId), ago(i * 7 * day));
  }
  for (const release of [...seedReleases].reverse()) {
    recordAudit("u-staff", "RELEASE_PUBLISHED", "RELEASE", release.id, ago(release.daysAgo * day));
  }
  state.audit.sort((a, b) => b.createdAt.localeCompare(a.createdAt));
}
