import { expect, test } from "vitest";
import { financeOf } from "./finance.mjs";
import { balanceHistory } from "./insights.mjs";
import { reportMonths } from "./reports.mjs";
import { startTestServer, tokenOf } from "./testServer.mjs";

const origin = await startTestServer();

/** The answer's body; the expectations below check its shape. @param {Response} response @returns {Promise<any>} */
const json = (response) => response.json();

/** @param {string} email */
async function signIn(email) {
  const token = await tokenOf(origin, email);
  /** @param {string} path */
  return (path) => fetch(origin + path, { headers: { authorization: `Bearer ${token}` } });
}

test("the seeded household's history, cards and reports", async () => {
  const get = await signIn("owner@talvik.test");
  const counts = [];
  for (const range of ["1m", "3m", "1y", "all"]) {
    const history = await json(await get(`/api/plaid/balances/history?range=${range}`));
    expect(history.trackingSince).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    expect(history.points.map((/** @type {{date: string}} */ p) => p.date)).toEqual(
      [...history.points.map((/** @type {{date: string}} */ p) => p.date)].sort(),
    );
    counts.push(history.points.length);
  }
  expect(counts[0]).toBeLessThan(counts[1]);
  expect((await get("/api/plaid/balances/history?range=5y")).status).toBe(400);

  const cashFlow = await json(await get("/api/plaid/insights/cash-flow"));
  expect(cashFlow.months).toHaveLength(12);
  expect(cashFlow.months.at(-1).partial).toBe(true);
  const commitments = await json(await get("/api/plaid/insights/commitments"));
  expect(commitments.cushionCents).toBe(commitments.availableCents - commitments.dueCents);
  expect((await get("/api/plaid/insights/pace")).status).toBe(200);

  const { months } = await json(await get("/api/reports/months"));
  expect(months[0].partial).toBe(true);
  expect(months.filter((/** @type {{partial: boolean}} */ m) => m.partial)).toHaveLength(1);
  const kinds = new Set();
  for (const { month } of months) {
    const insights = await json(await get(`/api/reports/monthly/${month}/insights`));
    for (const list of ["categoryShifts", "anomalies", "subscriptionChanges", "recap"]) {
      for (const item of insights[list])
        kinds.add(`${list}:${item.kind ?? (item.deltaCents > 0 ? "up" : "down")}`);
    }
  }
  expect([...kinds].sort()).toEqual(
    expect.arrayContaining([
      "anomalies:large-transaction",
      "categoryShifts:down",
      "categoryShifts:up",
      "recap:budgets-kept",
      "recap:net-worth",
      "recap:over-budget",
      "recap:savings-rate",
      "subscriptionChanges:missed",
      "subscriptionChanges:new-stream",
      "subscriptionChanges:price-change",
    ]),
  );
  const pdf = await get(`/api/reports/monthly/${months[1].month}/pdf`);
  expect(pdf.headers.get("content-type")).toMatch(/^application\/pdf/);
  expect(
    Buffer.from(await pdf.arrayBuffer())
      .subarray(0, 8)
      .toString(),
  ).toBe("%PDF-1.4");
  expect((await fetch(`${origin}/api/reports/monthly/${months[1].month}/pdf`)).status).toBe(401);
});

test("a household with no money has no history and no reports", () => {
  const empty = financeOf("h-empty");
  expect(balanceHistory(empty, "all")).toEqual({ points: [], trackingSince: null });
  expect(reportMonths(empty)).toEqual([]);
});
