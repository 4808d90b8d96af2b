// Each user's notification inbox, the read marks, the preferences, and a test hook that pushes
// a new notification down the real-time channel.
import { Router } from "express";
import { requireUser } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { ownerHistory } from "./inboxSeed.mjs";
import { emitToUser, waitForConnection } from "./socket.mjs";
import { findUserByEmail } from "./store.mjs";

/**
 * @typedef {{ type: "release", markdown: string, link: string | null }} ReleaseDetail
 * @typedef {{ id: string, kind: string, title: string, body: string, href: string | null, detail: ReleaseDetail | null, readAt: string | null, createdAt: string }} Item
 * @typedef {{ kind: string, inApp: boolean, email: boolean }} Preference
 */

/** @type {Record<string, string>} */
const kindGroups = {
  BANK_ATTENTION: "bank",
  BUDGET_WARNING: "budgets",
  BUDGET_EXCEEDED: "budgets",
  BILL_DUE: "bills",
  MEMBER_JOINED: "household",
  RELEASE_NOTES: "product",
};
const kinds = Object.keys(kindGroups);
const groups = [...new Set(Object.values(kindGroups))];
const hour = 3_600_000;

/** @type {Map<string, Item[]>} user id -> items, newest first */
const inboxes = new Map();
/** @type {Map<string, Preference[]>} */
const preferences = new Map();
let nextId = 1;

/**
 * @param {number} now
 * @param {number} hoursAgo
 * @param {Omit<Item, "id" | "createdAt" | "readAt"> & { read?: boolean }} fields
 */
function seedItem(now, hoursAgo, { read, ...fields }) {
  const createdAt = new Date(now - hoursAgo * hour).toISOString();
  return { id: `n-${nextId++}`, ...fields, readAt: read ? createdAt : null, createdAt };
}

/** Seeds every inbox again, its items dated back from `now` (epoch ms). */
export function resetNotifications(now = Date.now()) {
  inboxes.clear();
  preferences.clear();
  nextId = 1;
  inboxes.set("u-owner", [
    seedItem(now, 2, {
      kind: "BILL_DUE",
      title: "Rent is due in 3 days",
      body: "Maple Street Rentals · $1,850.00",
      href: "/recurring",
      detail: null,
    }),
    seedItem(now, 26, {
      kind: "RELEASE_NOTES",
      title: "Talvik 1.4 is here",
      body: "Faster sync and a calmer dark theme.",
      href: null,
      detail: {
        type: "release",
        markdown:
          "## What's new\n\n- Faster bank sync\n- A calmer **dark theme**\n\nRead the [full notes](https://talvik.app/releases/1.4).",
        link: "https://talvik.app/releases/1.4",
      },
    }),
    seedItem(now, 72, {
      kind: "MEMBER_JOINED",
      title: "Vera joined the household",
      body: "Vera Viewer can now view your household.",
      href: "/settings/household",
      detail: null,
      read: true,
    }),
    ...ownerHistory.map(({ hoursAgo, ...fields }) =>
      seedItem(now, hoursAgo, { ...fields, detail: null, read: true }),
    ),
  ]);
  inboxOf("u-owner").sort((a, b) => b.createdAt.localeCompare(a.createdAt));
  inboxes.set("u-viewer", [
    seedItem(now, 5, {
      kind: "BUDGET_WARNING",
      title: "Groceries reached 80%",
      body: "$480.00 of $600.00 spent this month.",
      href: "/budgets",
      detail: null,
    }),
  ]);
}
resetNotifications();

/** @param {string} userId */
function inboxOf(userId) {
  let inbox = inboxes.get(userId);
  if (!inbox) {
    inbox = [];
    inboxes.set(userId, inbox);
  }
  return inbox;
}

/** @param {string} userId */
function preferencesOf(userId) {
  return (
    preferences.get(userId) ??
    kinds.map((kind) => ({ kind, inApp: true, email: kind !== "RELEASE_NOTES" }))
  );
}

/**
 * @param {unknown} value
 * @param {number} fallback
 * @param {number} max
 */
function positiveInt(value, fallback, max) {
  const n = Number(value);
  return Number.isInteger(n) && n > 0 ? Math.min(n, max) : fallback;
}

export function notificationsRouter() {
  const router = Router();

  router.get("/", (req, res) => {
    const inbox = inboxOf(requireUser(req).id);
    const unreadOnly = req.query.unread === "1";
    const group = typeof req.query.group === "string" ? req.query.group : null;
    const limit = positiveInt(req.query.limit, 20, 50);
    const matching = inbox.filter((item) => !unreadOnly || item.readAt === null);
    /** @type {Record<string, number>} */
    const counts = Object.fromEntries(groups.map((name) => [name, 0]));
    for (const item of matching) counts[kindGroups[item.kind]] += 1;
    const listed = group ? matching.filter((item) => kindGroups[item.kind] === group) : matching;
    const cursor = typeof req.query.cursor === "string" ? req.query.cursor : null;
    const start = cursor ? listed.findIndex((item) => item.id === cursor) + 1 : 0;
    const items = listed.slice(start, start + limit);
    const more = start + limit < listed.length;
    res.json({
      items,
      unreadCount: inbox.filter((item) => item.readAt === null).length,
      nextCursor: more ? (items.at(-1)?.id ?? null) : null,
      counts,
    });
  });

  router.get("/preferences", (req, res) => {
    res.json({ rows: preferencesOf(requireUser(req).id) });
  });

  router.put("/preferences", (req, res) => {
    const user = requireUser(req);
    const rows = req.body?.rows;
    const valid =
      Array.isArray(rows) &&
      rows.every(
        (row) =>
          row &&
          kinds.includes(row.kind) &&
          typeof row.inApp === "boolean" &&
          typeof row.email === "boolean",
      );
    if (!valid)
      throw new HttpError(400, "rows must list kinds with inApp and email", "VALIDATION_ERROR");
    const next = preferencesOf(user.id).map(
      (row) => rows.find((/** @type {Preference} */ given) => given.kind === row.kind) ?? row,
    );
    const clean = next.map(({ kind, inApp, email }) => ({ kind, inApp, email }));
    preferences.set(user.id, clean);
    res.json({ rows: clean });
  });

  router.post("/read", (req, res) => {
    const user = requireUser(req);
    const ids = req.body?.ids;
    if (!Array.isArray(ids) || !ids.every((id) => typeof id === "string")) {
      throw new HttpError(400, "ids must be a list of notification ids", "VALIDATION_ERROR");
    }
    const now = new Date().toISOString();
    for (const item of inboxOf(user.id))
      if (ids.includes(item.id) && item.readAt === null) item.readAt = now;
    res.json({ ok: true });
  });

  router.post("/read-all", (req, res) => {
    const now = new Date().toISOString();
    for (const item of inboxOf(requireUser(req).id)) item.readAt ??= now;
    res.json({ ok: true });
  });

  router.get("/:id", (req, res) => {
    const item = inboxOf(requireUser(req).id).find((entry) => entry.id === req.params.id);
    if (!item) throw new HttpError(404, "Notification not found", "NOT_FOUND");
    res.json(item);
  });

  return router;
}

/** Puts a notification into a user's inbox and pushes it down the channel. */
/** @param {string} userId @param {Omit<Item, "id" | "readAt" | "createdAt">} fields */
export function deliverNotification(userId, fields) {
  /** @type {Item} */
  const item = {
    id: `n-${nextId++}`,
    ...fields,
    readAt: null,
    createdAt: new Date().toISOString(),
  };
  inboxOf(userId).unshift(item);
  emitToUser(userId, item);
  return item;
}

/**
 * Test hooks: seed the inboxes as of a given instant, make a notification for a user and push it,
 * or push only "the inbox changed".
 */
export function notificationsTestRouter() {
  const router = Router();
  // Day groups depend on the hour the seed is dated from: a seed made just after midnight puts
  // its "minute ago" item on the day before. Tests that read them fix the instant.
  router.post("/inbox-now", (req, res) => {
    const at = Date.parse(String(req.body?.at ?? ""));
    if (Number.isNaN(at)) throw new HttpError(400, "at must be an ISO instant", "VALIDATION_ERROR");
    resetNotifications(at);
    res.status(204).end();
  });
  // Waits for the user's page to be connected, so a test's push is not sent into the void.
  router.post("/notify", async (req, res) => {
    const body = req.body ?? {};
    const user = findUserByEmail(String(body.email ?? ""));
    if (!user) throw new HttpError(404, "No such user");
    await waitForConnection(user.id);
    if (body.bare) {
      emitToUser(user.id, { changed: true });
      res.status(204).end();
      return;
    }
    /** @type {Item} */
    const item = {
      id: `n-${nextId++}`,
      kind: kinds.includes(body.kind) ? body.kind : "BANK_ATTENTION",
      title: String(body.title ?? "Chase needs you to sign in again"),
      body: String(body.body ?? "Reconnect to keep your balances current."),
      href: typeof body.href === "string" ? body.href : null,
      detail: body.detail ?? null,
      readAt: null,
      createdAt: new Date().toISOString(),
    };
    inboxOf(user.id).unshift(item);
    emitToUser(user.id, item);
    res.json(item);
  });
  return router;
}
