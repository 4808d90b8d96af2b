import { expect, test } from "vitest";
import { seedPassword } from "./seed.mjs";
import { findUserByEmail } from "./store.mjs";
import { startTestServer } from "./testServer.mjs";

const origin = await startTestServer();

/** @param {string} path @param {unknown} body @param {Record<string, string>} [headers] */
function post(path, body, headers = {}) {
  return fetch(origin + path, {
    method: "POST",
    headers: { "content-type": "application/json", ...headers },
    body: typeof body === "string" ? body : JSON.stringify(body),
  });
}

test("CORS answers only the exact page origin, with the session headers exposed", async () => {
  const allowed = await fetch(`${origin}/api/health`, { headers: { origin: "http://page.test" } });
  expect(allowed.headers.get("access-control-allow-origin")).toBe("http://page.test");
  expect(allowed.headers.get("access-control-allow-credentials")).toBe("true");
  expect(allowed.headers.get("access-control-expose-headers")).toBe(
    "set-auth-token, set-two-factor-token",
  );
  const foreign = await fetch(`${origin}/api/health`, { headers: { origin: "http://evil.test" } });
  expect(foreign.headers.get("access-control-allow-origin")).toBeNull();
});

test("passwords are stored hashed, and a bearer session follows a sign-in", async () => {
  expect(findUserByEmail("owner@talvik.test")?.passwordHash).toMatch(/^scrypt\$/);
  const response = await post("/api/auth/sign-in/email", {
    email: "owner@talvik.test",
    password: seedPassword,
  });
  const token = response.headers.get("set-auth-token") ?? "";
  expect(token.length).toBeGreaterThan(30);
  const session = await fetch(`${origin}/api/auth/get-session`, {
    headers: { authorization: `Bearer ${token}` },
  });
  expect(await session.json()).toMatchObject({ user: { email: "owner@talvik.test" } });
});

test.each([
  ["{not json", 400, "The request body is not valid JSON."],
  [{ email: "owner@talvik.test" }, 400, "password is required"],
])("a bad sign-in body %o is answered %i", async (body, status, message) => {
  const response = await post("/api/auth/sign-in/email", body);
  expect(response.status).toBe(status);
  expect(await response.json()).toMatchObject({ message });
});

test("repeated sign-in attempts are rate limited, and a reset lifts the limit", async () => {
  const statuses = [];
  for (let i = 0; i < 22; i++) {
    const response = await post("/api/auth/sign-in/email", { email: "x@y.z", password: "nope" });
    statuses.push(response.status);
  }
  expect(statuses.at(-1)).toBe(429);
  expect(statuses.filter((status) => status === 401).length).toBeLessThanOrEqual(20);
  await post("/__test/reset", {});
  const after = await post("/api/auth/sign-in/email", { email: "x@y.z", password: "nope" });
  expect(after.status).toBe(401);
});
