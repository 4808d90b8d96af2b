import { beforeEach, expect, test } from "vitest";
import { seedIds } from "./finance.mjs";
import { oddFlagKey, streamIds } from "./recurring.mjs";
import { apiAs, startTestServer } from "./testServer.mjs";

const origin = await startTestServer();

const today = "2026-03-10";

beforeEach(async () => {
  await fetch(`${origin}/__test/reset`, { method: "POST" });
  await fetch(`${origin}/__test/today`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ date: today, reseedMoney: true }),
  });
});

const path = encodeURIComponent;

test("streams of the fixed day: gone, cancelled but charging, a price rise and one merchant twice", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const { body } = await api("/api/plaid/recurring");
  expect(body.today).toBe(today);
  /** @type {Record<string, any>} */
  const byId = Object.fromEntries(body.streams.map((/** @type {any} */ s) => [s.id, s]));
  expect(byId[streamIds.planetFitness]).toMatchObject({ lifecycle: "CANCELLED" });
  expect(byId[streamIds.planetFitness].flags[0]).toMatchObject({ severity: "alert" });
  expect(byId["st-hulu"]).toMatchObject({ lifecycle: "CANCELLED", flags: [] });
  expect(byId["st-atlantic"].missingSince).not.toBeNull();
  expect(byId[streamIds.netflix].lastCents).toBe(-1_799);
  expect(byId["st-icloud"].merchantKey).toBe(byId["st-apple-music"].merchantKey);
  expect(body.totals.alertCount).toBe(1);
  expect(new Set(body.streams.map((/** @type {any} */ s) => s.frequency))).toEqual(
    new Set(["WEEKLY", "BIWEEKLY", "SEMI_MONTHLY", "MONTHLY", "ANNUALLY", "UNKNOWN"]),
  );
});

test("a flag key and stream id with a blank, a slash and a hash dismiss and restore when encoded", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const stream = `/api/plaid/recurring/${path(streamIds.netflix)}`;
  expect((await api(`${stream}/dismiss`, "POST", { flag: oddFlagKey })).status).toBe(204);
  const netflix = (await api("/api/plaid/recurring")).body.streams.find(
    (/** @type {any} */ s) => s.id === streamIds.netflix,
  );
  expect(netflix.dismissedFlags).toEqual([oddFlagKey]);
  expect((await api(`${stream}/dismiss/${path(oddFlagKey)}`, "DELETE")).status).toBe(204);
  expect(
    (await api(`/api/plaid/recurring/${streamIds.netflix}/dismiss`, "POST", { flag: "x" })).status,
  ).toBe(404);
});

test("forecast: two accounts of 31 points; an adjustment replaces its prediction until removed", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const forecast = (await api("/api/plaid/forecast")).body;
  expect(forecast.accounts.map((/** @type {any} */ a) => a.points.length)).toEqual([31, 31]);
  const checking = forecast.accounts[0];
  const kinds = checking.events.map((/** @type {any} */ e) => e.manual);
  expect(kinds).toContain(true);
  const predicted = checking.events.find(
    (/** @type {any} */ e) => !e.manual && e.streamId === "st-mortgage",
  );
  const entry = `/api/plaid/forecast/${path(seedIds.checking)}/entries/${path(predicted.id)}`;
  const body = { label: "Mortgage", date: predicted.date, amountCents: -200_000 };
  expect((await api(entry, "PUT", body)).status).toBe(204);
  const adjusted = (await api("/api/plaid/forecast")).body.accounts[0].events.filter(
    (/** @type {any} */ e) => e.id === predicted.id,
  );
  expect(adjusted).toEqual([
    { ...predicted, amountCents: -200_000, label: "Mortgage", manual: true },
  ]);
  expect((await api(entry, "DELETE")).status).toBe(204);
  const back = (await api("/api/plaid/forecast")).body.accounts[0].events.find(
    (/** @type {any} */ e) => e.id === predicted.id,
  );
  expect(back).toEqual(predicted);
});

test.each([
  ["amount 0", { amountCents: 0 }],
  ["a fraction of a cent", { amountCents: 1.5 }],
  ["an unsafe amount", { amountCents: 2 ** 60 }],
  ["today", { date: today }],
  ["31 days ahead", { date: "2026-04-10" }],
  ["an empty label", { label: " " }],
])("a forecast entry with %s is refused", async (_case, change) => {
  const api = await apiAs(origin, "owner@talvik.test");
  const body = { label: "Car repair", date: "2026-03-11", amountCents: -5_000, ...change };
  const answer = await api(`/api/plaid/forecast/${path(seedIds.checking)}/entries/e1`, "PUT", body);
  expect(answer.status).toBe(400);
});

const lifecycleOf = (/** @type {string} */ cancelEffective) => ({
  method: "PATCH",
  route: `/api/plaid/recurring/${path(streamIds.netflix)}/lifecycle`,
  body: { lifecycle: "CANCELLING", cancelEffective, cancelNote: null },
  message: "cancelEffective must be a date or null",
});
const entryOn = (/** @type {string} */ date) => ({
  method: "PUT",
  route: `/api/plaid/forecast/${path(seedIds.checking)}/entries/e1`,
  body: { label: "Car repair", date, amountCents: -5_000 },
  message: "date must fall within the next 30 days",
});

test.each([
  ["a last charge on Feb 30", lifecycleOf("2027-02-30")],
  ["a last charge in month 13", lifecycleOf("2027-13-01")],
  ["a forecast entry on March 32", entryOn("2026-03-32")],
  ["a forecast entry on April 0", entryOn("2026-04-00")],
])("%s is refused as no calendar day", async (_case, { method, route, body, message }) => {
  const api = await apiAs(origin, "owner@talvik.test");
  expect(await api(route, method, body)).toEqual({
    status: 400,
    body: { message, code: "VALIDATION_ERROR" },
  });
});

test("a viewer reads the streams but cannot dismiss a flag", async () => {
  const api = await apiAs(origin, "viewer@talvik.test");
  expect((await api("/api/plaid/recurring")).status).toBe(200);
  const answer = await api(`/api/plaid/recurring/${path(streamIds.netflix)}/dismiss`, "POST", {
    flag: oddFlagKey,
  });
  expect(answer.status).toBe(403);
});

test("moving the day keeps the money unless asked to seed it again as of the new day", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const march = async () => (await api("/api/plaid/budgets?month=2026-03")).body;
  const moveTo = (/** @type {object} */ body) =>
    fetch(`${origin}/__test/today`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ date: "2026-03-25", ...body }),
    });
  const before = await march();
  expect((await moveTo({})).status).toBe(204);
  const moved = await march();
  expect(moved.dayOfMonth).toBe(25);
  expect(moved.totalSpentCents).toBe(before.totalSpentCents);
  await moveTo({ reseedMoney: true });
  expect((await march()).totalSpentCents).toBeGreaterThan(before.totalSpentCents);
});

test("a month of budgets: a line over, one ahead of the day, and unbudgeted spending", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const month = (await api("/api/plaid/budgets?month=2026-03")).body;
  expect(month).toMatchObject({ month: "2026-03", current: true, dayOfMonth: 10, daysInMonth: 31 });
  const byCategory = Object.fromEntries(
    month.budgeted.map((/** @type {any} */ l) => [l.category, l]),
  );
  expect(byCategory.LOAN_PAYMENTS.over).toBe(true);
  const entertainment = byCategory.ENTERTAINMENT;
  expect(entertainment.spentCents / entertainment.limitCents).toBeGreaterThan(10 / 31);
  expect(month.unbudgetedSpentCents).toBeGreaterThan(0);
  expect(month.categories).toEqual(expect.arrayContaining(["Coffee", "TRANSFER_IN", "INCOME"]));
  expect((await api("/api/plaid/budgets?month=2026-13")).status).toBe(400);
});

test.each([
  ["0", 0],
  ["a fraction", 1.5],
  ["above the maximum", 100_000_000_001],
  ["text", "12"],
])("a limit of %s is refused", async (_case, limitCents) => {
  const api = await apiAs(origin, "owner@talvik.test");
  const body = { category: "Kids", month: "2026-03", limitCents };
  expect((await api("/api/plaid/budgets", "PUT", body)).status).toBe(400);
});

test("a limit holds from its month on; null removes it", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const saved = await api("/api/plaid/budgets", "PUT", {
    category: "Kids",
    month: "2026-03",
    limitCents: 10_000,
  });
  expect(saved.body.budgeted.map((/** @type {any} */ l) => l.category)).toContain("Kids");
  const later = (await api("/api/plaid/budgets?month=2026-05")).body;
  expect(later.budgeted.find((/** @type {any} */ l) => l.category === "Kids")?.limitCents).toBe(
    10_000,
  );
  const earlier = (await api("/api/plaid/budgets?month=2026-02")).body;
  expect(earlier.budgeted.some((/** @type {any} */ l) => l.category === "Kids")).toBe(false);
  const removed = await api("/api/plaid/budgets", "PUT", {
    category: "Kids",
    month: "2026-04",
    limitCents: null,
  });
  expect(removed.body.budgeted.some((/** @type {any} */ l) => l.category === "Kids")).toBe(false);
});

test("savings: every write answers the whole state; ids in paths are encoded", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const state = (await api("/api/plaid/savings")).body;
  expect(state.goals.map((/** @type {any} */ g) => g.name)).toEqual([
    "Emergency fund",
    "Japan trip",
    "New roof",
    "Kitchen refresh",
  ]);
  expect(state.goals[0].complete).toBe(true);
  const roof = state.goals[2].id;
  const edited = await api(`/api/plaid/savings/goals/${path(roof)}`, "PATCH", {
    name: "Roof",
    targetCents: 1_000_000,
    targetDate: null,
  });
  expect(edited.body.goals[2]).toMatchObject({ name: "Roof", targetCents: 1_000_000 });
  const ids = state.goals.map((/** @type {any} */ g) => g.id).reverse();
  expect((await api("/api/plaid/savings/goals/order", "PUT", { ids })).body.goals[0].id).toBe(
    ids[0],
  );
  expect((await api("/api/plaid/savings/goals/order", "PUT", { ids: ids.slice(1) })).status).toBe(
    400,
  );
  const pool = await api("/api/plaid/savings/pool", "PUT", { accountIds: [seedIds.allySavings] });
  expect(pool.body.poolCents).toBe(2_050_000);
  const added = await api("/api/plaid/savings/goals", "POST", {
    name: "Bike",
    targetCents: 90_000,
    targetDate: "2026-09-01",
  });
  expect(added.body.goals).toHaveLength(5);
  expect((await api(`/api/plaid/savings/goals/${path(roof)}`, "DELETE")).body.goals).toHaveLength(
    4,
  );
  expect(
    (await api("/api/plaid/savings/goals", "POST", { name: "x", targetCents: 0, targetDate: null }))
      .status,
  ).toBe(400);
});
