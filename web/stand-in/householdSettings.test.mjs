import { createServer } from "node:http";
import { afterAll, beforeAll, expect, test } from "vitest";
import { createApp } from "./app.mjs";
import { seedPassword } from "./seed.mjs";

/** @type {import("node:http").Server} */
let server;
let origin = "";

beforeAll(async () => {
  server = createServer(await createApp({ origins: ["http://page.test"] }));
  await new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(undefined)));
  const address = server.address();
  origin = `http://127.0.0.1:${typeof address === "object" && address ? address.port : 0}`;
});
afterAll(() => {
  server.close();
});

/** @param {string} email */
async function tokenOf(email) {
  const response = await fetch(`${origin}/api/auth/sign-in/email`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, password: seedPassword }),
  });
  return response.headers.get("set-auth-token") ?? "";
}

const writes = [
  ["PATCH", "/api/household", { name: "Mine now" }],
  ["PATCH", "/api/household/members/u-viewer", { role: "MEMBER" }],
  ["DELETE", "/api/household/members/u-viewer", undefined],
  ["DELETE", "/api/household/invites/h-hill-invite-1", undefined],
  ["POST", "/api/household/transfer", { userId: "u-viewer" }],
  ["POST", "/api/household/invites", { email: "x@example.com", role: "VIEWER" }],
];

test.each(["editor@talvik.test", "viewer@talvik.test"])(
  "every household write of %s is refused",
  async (email) => {
    const token = await tokenOf(email);
    for (const [method, path, body] of writes) {
      const response = await fetch(origin + String(path), {
        method: String(method),
        headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      expect([path, response.status]).toEqual([path, 403]);
    }
  },
);
