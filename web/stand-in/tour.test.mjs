import { expect, test } from "vitest";
import { startTestServer, tokenOf } from "./testServer.mjs";

const origin = await startTestServer({ resetEachTest: true });

/** @param {string} path @param {object} body */
const hook = (path, body) =>
  fetch(`${origin}/__test/${path}`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify(body),
  });

/** @param {string} email */
async function member(email) {
  const token = await tokenOf(origin, email);
  const headers = { authorization: `Bearer ${token}` };
  return {
    /** @returns {Promise<unknown>} */
    tour: async () => (await fetch(`${origin}/api/profile/tour`, { headers })).json(),
    complete: () => fetch(`${origin}/api/profile/tour/complete`, { method: "POST", headers }),
    /** @param {string} path */
    get: (path) => fetch(origin + path, { headers }),
  };
}

test("the tour is asked for one member, recorded when finished, and kept per member", async () => {
  const owner = await member("owner@talvik.test");
  const editor = await member("editor@talvik.test");
  expect(await owner.tour()).toEqual({ completed: true });

  await hook("tour", { completed: false, email: "owner@talvik.test" });
  expect(await owner.tour()).toEqual({ completed: false });
  expect(await editor.tour()).toEqual({ completed: true });

  expect((await owner.complete()).status).toBe(200);
  expect(await owner.tour()).toEqual({ completed: true });
  expect((await fetch(`${origin}/api/profile/tour/complete`, { method: "POST" })).status).toBe(401);
});

test("the demonstration report is a PDF for a signed-in member only", async () => {
  const owner = await member("owner@talvik.test");
  const response = await owner.get("/api/reports/demo/pdf");
  expect(response.status).toBe(200);
  expect(response.headers.get("content-type")).toMatch(/^application\/pdf/);
  expect(new TextDecoder().decode((await response.arrayBuffer()).slice(0, 5))).toBe("%PDF-");
  expect((await fetch(`${origin}/api/reports/demo/pdf`)).status).toBe(401);
});
