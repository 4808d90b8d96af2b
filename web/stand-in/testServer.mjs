// The stand-in as its own tests meet it: a server on a free loopback port, and signed-in calls.
import { createServer } from "node:http";
import { afterAll, beforeEach } from "vitest";
import { createApp } from "./app.mjs";
import { seedPassword } from "./seed.mjs";

/**
 * Starts the stand-in on a free port for the calling file's tests and stops it after them.
 * @param {{ resetEachTest?: boolean }} [options] `resetEachTest` puts the seed back before each test.
 * @returns {Promise<string>} the server's origin
 */
export async function startTestServer({ resetEachTest = false } = {}) {
  const server = createServer(await createApp({ origins: ["http://page.test"] }));
  await new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(undefined)));
  const address = server.address();
  const origin = `http://127.0.0.1:${typeof address === "object" && address ? address.port : 0}`;
  afterAll(() => {
    server.close();
  });
  if (resetEachTest) {
    beforeEach(async () => {
      await fetch(`${origin}/__test/reset`, { method: "POST" });
    });
  }
  return origin;
}

/**
 * A bearer token for a seeded member, or "" when the service gives none.
 * @param {string} origin @param {string} email
 */
export async function tokenOf(origin, email) {
  const response = await fetch(`${origin}/api/auth/sign-in/email`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, password: seedPassword }),
  });
  return response.headers.get("set-auth-token") ?? "";
}

/**
 * Calls as a seeded member that answer with the status and the parsed body.
 * @param {string} origin @param {string} email
 */
export async function apiAs(origin, email) {
  const token = await tokenOf(origin, email);
  /** @param {string} path @param {string} [method] @param {unknown} [body] */
  return async (path, method = "GET", body = undefined) => {
    const answer = await fetch(origin + path, {
      method,
      headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
    const text = await answer.text();
    return { status: answer.status, body: text ? JSON.parse(text) : null };
  };
}
