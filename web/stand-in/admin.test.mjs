import { expect, test } from "vitest";
import { seedPassword } from "./seed.mjs";
import { startTestServer } from "./testServer.mjs";

const origin = await startTestServer({ resetEachTest: true });

/** @param {string} path @param {unknown} body @param {string} [token] */
function post(path, body, token) {
  return fetch(origin + path, {
    method: "POST",
    headers: {
      "content-type": "application/json",
      ...(token ? { authorization: `Bearer ${token}` } : {}),
    },
    body: JSON.stringify(body),
  });
}

/** @param {string} path @param {string} [token] */
function get(path, token) {
  return fetch(origin + path, { headers: token ? { authorization: `Bearer ${token}` } : {} });
}

/** @param {string} email */
async function tokenOf(email) {
  const first = await post("/api/auth/sign-in/email", { email, password: seedPassword });
  const direct = first.headers.get("set-auth-token");
  if (direct) return direct;
  const challenge = first.headers.get("set-two-factor-token") ?? "";
  const second = await fetch(`${origin}/api/auth/two-factor/verify-backup-code`, {
    method: "POST",
    headers: { "content-type": "application/json", "x-two-factor-token": challenge },
    body: JSON.stringify({ code: "STAFF-0001" }),
  });
  return second.headers.get("set-auth-token") ?? "";
}

test("only staff's own sessions reach the console; a session viewing as someone only reads", async () => {
  expect((await get("/api/admin/users")).status).toBe(401);
  expect((await get("/api/admin/users", await tokenOf("owner@talvik.test"))).status).toBe(403);
  const staff = await tokenOf("staff@talvik.test");
  expect((await get("/api/admin/users", staff)).status).toBe(200);

  const started = await post("/api/auth/admin/impersonate-user", { userId: "u-owner" }, staff);
  const viewing = started.headers.get("set-auth-token") ?? "";
  expect(viewing).not.toBe("");
  expect((await get("/api/admin/users", viewing)).status).toBe(403);
  expect((await post("/api/auth/admin/ban-user", { userId: "u-viewer" }, viewing)).status).toBe(
    403,
  );
  expect((await post("/api/notifications/read-all", {}, viewing)).status).toBe(403);
  const stopped = await post("/api/auth/admin/stop-impersonating", {}, viewing);
  expect(stopped.status).toBe(200);

  const audit = /** @type {{ rows: { action: string }[] }} */ (
    await (await get("/api/admin/audit?targetId=u-owner", staff)).json()
  );
  expect(audit.rows.slice(0, 2).map((/** @type {{ action: string }} */ row) => row.action)).toEqual(
    ["IMPERSONATION_STOPPED", "IMPERSONATION_STARTED"],
  );
});

test("a console invite signs up once; a revoked code is refused", async () => {
  const staff = await tokenOf("staff@talvik.test");
  const signUp = (/** @type {string} */ code, /** @type {string} */ email) =>
    post("/api/auth/sign-up/email", {
      name: "New",
      email,
      password: "a long passphrase",
      inviteCode: code,
    });
  const sent = /** @type {{ id: string, code: string }} */ (
    await (await post("/api/admin/invites", { email: "a@x.test", expiresInDays: 7 }, staff)).json()
  );
  expect((await signUp(sent.code, "a@x.test")).status).toBe(200);
  expect((await signUp(sent.code, "b@x.test")).status).toBe(400);

  const other = /** @type {{ id: string, code: string }} */ (
    await (await post("/api/admin/invites", { email: "c@x.test", expiresInDays: 7 }, staff)).json()
  );
  expect((await post(`/api/admin/invites/${other.id}/revoke`, {}, staff)).status).toBe(200);
  expect((await signUp(other.code, "c@x.test")).status).toBe(400);
});

test("a banned user cannot sign in; publishing skips those who have the version", async () => {
  const staff = await tokenOf("staff@talvik.test");
  expect((await post("/api/auth/admin/ban-user", { userId: "u-owner" }, staff)).status).toBe(200);
  const refused = await post("/api/auth/sign-in/email", {
    email: "owner@talvik.test",
    password: seedPassword,
  });
  expect(refused.status).toBe(403);

  const release = { version: "9.9", title: "T", markdown: "Notes" };
  const first = /** @type {{ inserted: number }} */ (
    await (await post("/api/admin/releases", release, staff)).json()
  );
  expect(first.inserted).toBeGreaterThan(0);
  const again = /** @type {{ inserted: number }} */ (
    await (await post("/api/admin/releases", release, staff)).json()
  );
  expect(again.inserted).toBe(0);
});
