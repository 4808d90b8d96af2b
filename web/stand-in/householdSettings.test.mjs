import { expect, test } from "vitest";
import { startTestServer, tokenOf } from "./testServer.mjs";

const origin = await startTestServer();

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
    const token = await tokenOf(origin, email);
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
