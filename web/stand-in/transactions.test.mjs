import { expect, test } from "vitest";
import { apiAs, startTestServer } from "./testServer.mjs";

const origin = await startTestServer({ resetEachTest: true });

/** @typedef {{ id: string, userCategory: string | null, splits: unknown[] }} Row */

test("a bulk change naming an unknown transaction is refused whole, before any is changed", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  /** @type {Row[]} */
  const rows = (await api("/api/plaid/transactions")).body.rows;
  const [first, second] = rows.filter((row) => row.splits.length === 0);
  if (!first || !second) throw new Error("the seed has no two unsplit transactions");
  const categoryOf = async (/** @type {Row} */ row) =>
    (await api(`/api/plaid/transactions/${encodeURIComponent(row.id)}`)).body.userCategory;

  const refused = await api("/api/plaid/transactions/bulk", "PATCH", {
    ids: [first.id, "tx-gone", second.id],
    userCategory: "Pets",
  });
  expect(refused.status).toBe(404);
  expect([await categoryOf(first), await categoryOf(second)]).toEqual([
    first.userCategory,
    second.userCategory,
  ]);

  const applied = await api("/api/plaid/transactions/bulk", "PATCH", {
    ids: [first.id, second.id],
    userCategory: "Pets",
  });
  expect(applied).toEqual({ status: 200, body: { skipped: 0 } });
  expect([await categoryOf(first), await categoryOf(second)]).toEqual(["Pets", "Pets"]);
});
