import { expect, test } from "vitest";
import { startTestServer, tokenOf } from "./testServer.mjs";

const origin = await startTestServer();

/** @param {string} token @param {string} method @param {string} path @param {unknown} body */
function send(token, method, path, body) {
  return fetch(origin + path, {
    method,
    headers: { "content-type": "application/json", authorization: `Bearer ${token}` },
    body: JSON.stringify(body),
  });
}

const plan = { strategy: "CUSTOM", extraCents: 0, order: [], minimumOnly: [] };

test.each([
  ["a strategy outside the three", { ...plan, strategy: "FASTEST" }],
  ["an extra with cents to spare", { ...plan, extraCents: 12.5 }],
  ["an extra above the limit", { ...plan, extraCents: 100_000_001 }],
  ["a negative extra", { ...plan, extraCents: -1 }],
  ["an order naming another household's debt", { ...plan, order: ["someone-else"] }],
  ["a minimum-only list that is no list", { ...plan, minimumOnly: "man-loan-parents" }],
])("a plan with %s is refused", async (_case, body) => {
  const token = await tokenOf(origin, "owner@talvik.test");
  expect((await send(token, "PUT", "/api/plaid/debts/plan", body)).status).toBe(400);
});

test("debt terms: unknown debts are 404, bodies that are no terms 400, a viewer's 403", async () => {
  const owner = await tokenOf(origin, "owner@talvik.test");
  const terms = { kind: "LOAN", interestRateBps: 150, minimumPaymentCents: 30_000 };
  const manual = "/api/plaid/manual/accounts/man-loan-parents";
  expect((await send(owner, "PATCH", manual, { liability: terms })).status).toBe(204);
  expect(
    (await send(owner, "PATCH", manual, { liability: { ...terms, kind: "BOAT" } })).status,
  ).toBe(400);
  expect(
    (await send(owner, "PATCH", manual, { liability: { ...terms, minimumPaymentCents: "30" } }))
      .status,
  ).toBe(400);
  expect(
    (await send(owner, "PATCH", "/api/plaid/manual/accounts/man-other-art", { liability: terms }))
      .status,
  ).toBe(404);
  // A linked debt's path does not take a manual debt, nor the other way round.
  expect(
    (await send(owner, "PATCH", "/api/plaid/debts/man-loan-parents/liability", terms)).status,
  ).toBe(404);
  expect(
    (await send(owner, "PATCH", "/api/plaid/debts/acc-chase-sapphire/liability", terms)).status,
  ).toBe(204);
  expect(
    (await send(owner, "PATCH", "/api/plaid/debts/acc-chase-sapphire/liability", [])).status,
  ).toBe(400);
  const viewer = await tokenOf(origin, "viewer@talvik.test");
  expect((await send(viewer, "PUT", "/api/plaid/debts/plan", plan)).status).toBe(403);
});
