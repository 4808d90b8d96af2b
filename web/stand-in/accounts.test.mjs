import { expect, test } from "vitest";
import { seedIds } from "./finance.mjs";
import { apiAs, startTestServer } from "./testServer.mjs";

const origin = await startTestServer({ resetEachTest: true });

const path = encodeURIComponent;

test("connections in every state; escaped ids reach their connection, raw ones do not", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const items = (await api("/api/plaid/items")).body;
  expect(items.map((/** @type {{ status: string }} */ item) => item.status)).toEqual([
    "ACTIVE",
    "PENDING_EXPIRATION",
    "LOGIN_REQUIRED",
    "ACTIVE",
    "REVOKED",
    "PENDING_EXPIRATION",
  ]);
  expect((await api(`/api/plaid/items/${path(seedIds.chase)}/sync`, "POST")).status).toBe(200);
  expect((await api(`/api/plaid/items/${seedIds.chase}/sync`, "POST")).status).toBe(404);
});

test("a new link is pending until settled, then adds a connection", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const { linkToken, hostedLinkUrl } = (
    await api("/api/plaid/link-token", "POST", { hosted: true })
  ).body;
  expect(linkToken).toContain("/");
  expect(new URL(hostedLinkUrl).pathname).toBe("/__bank/link");
  const session = `/api/plaid/link-sessions/${path(linkToken)}`;
  expect((await api(session)).body).toEqual({ status: "pending" });
  await fetch(`${origin}/__test/plaid/link-session`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ status: "linked" }),
  });
  expect((await api(session)).body).toEqual({ status: "linked" });
  expect((await api("/api/plaid/items")).body).toHaveLength(7);
});

test("a viewer reads but cannot write", async () => {
  const api = await apiAs(origin, "viewer@talvik.test");
  expect((await api("/api/plaid/manual/accounts")).status).toBe(200);
  expect((await api("/api/plaid/link-token", "POST", { hosted: true })).status).toBe(403);
});

test("values keep one per date; a ledger balance follows its register", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const house = `/api/plaid/manual/accounts/${path(seedIds.house)}`;
  await api(`${house}/value`, "PUT", { valueCents: 100, date: "2020-01-01" });
  await api(`${house}/value`, "PUT", { valueCents: 200, date: "2020-01-01" });
  const values = (await api(`${house}/values`)).body;
  expect(values.filter((/** @type {{ date: string }} */ v) => v.date === "2020-01-01")).toEqual([
    { date: "2020-01-01", valueCents: 200 },
  ]);

  const balance = async () => {
    const groups = (await api("/api/plaid/manual/accounts")).body;
    return groups[0].accounts[0].currentCents;
  };
  const before = await balance();
  const added = await api("/api/plaid/manual/transactions", "POST", {
    accountId: seedIds.cash,
    date: "2026-01-01",
    name: "Found a twenty",
    amountCents: 2_000,
  });
  expect(await balance()).toBe(before + 2_000);
  await api(`/api/plaid/manual/transactions/${path(added.body.id)}`, "DELETE");
  expect(await balance()).toBe(before);
});

test("a property with a bank mortgage and a new loan shows both and its equity", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const created = await api("/api/plaid/manual/accounts", "POST", {
    name: "Cabin",
    kind: "PROPERTY",
    balanceMode: "VALUATION",
    valueCents: 30_000_000,
    valueDate: "2026-01-01",
    securedByDebtIds: [seedIds.navient],
    loan: {
      name: "Cabin loan",
      valueCents: 5_000_000,
      valueDate: "2026-01-01",
      liability: {
        kind: "LOAN",
        interestRateBps: 700,
        minimumPaymentCents: null,
        nextDueDate: null,
      },
    },
  });
  expect(created.status).toBe(201);
  expect(created.body.securedDebts.map((/** @type {{ name: string }} */ d) => d.name)).toEqual([
    "Graduate Student Loan",
    "Cabin loan",
  ]);
  expect(created.body.equityCents).toBe(30_000_000 - 1_874_500 - 5_000_000);
});

test("the register pages newest first with a total", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const first = (
    await api(`/api/plaid/transactions?accountId=${path(seedIds.checking)}&sort=date_desc&page=1`)
  ).body;
  expect(first.rows).toHaveLength(25);
  expect(first.total).toBeGreaterThan(100);
  const dates = first.rows.map((/** @type {{ date: string }} */ row) => row.date);
  expect([...dates].sort().reverse()).toEqual(dates);
  expect(
    first.rows.every(
      (/** @type {{ accountId: string }} */ row) => row.accountId === seedIds.checking,
    ),
  ).toBe(true);
});

test("the hosted bank page's Continue settles the session and ends on the finish path", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  const wells = `/api/plaid/items/${path(seedIds.wells)}`;
  const { linkToken, hostedLinkUrl } = (
    await api(`${wells}/link-token`, "POST", { accountSelection: false, hosted: true })
  ).body;
  const page = await (await fetch(hostedLinkUrl)).text();
  expect(page).toContain("Reconnect your bank");
  expect(page).toContain('location.href = "/plaid/complete"');
  const approved = await fetch(`${origin}/__bank/link/approve`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ token: linkToken }),
  });
  expect(approved.status).toBe(204);
  expect((await api(`/api/plaid/link-sessions/${path(linkToken)}`)).body).toEqual({
    status: "linked",
  });
  const items = (await api("/api/plaid/items")).body;
  expect(items.find((/** @type {{ id: string }} */ item) => item.id === "item-wells").status).toBe(
    "ACTIVE",
  );
  expect(await (await fetch(`${origin}/plaid/complete`)).text()).toContain(
    "talvik://plaid/complete",
  );
});

test("money moved between the household's own accounts is neither income nor spending", async () => {
  const api = await apiAs(origin, "owner@talvik.test");
  /** @param {string} query */
  const summary = async (query) => (await api(`/api/plaid/transactions?${query}`)).body.summary;
  // What a loan receives mirrors a payment out of checking; only that payment is spending.
  for (const loan of [seedIds.navient, seedIds.mortgage, seedIds.parentsLoan]) {
    expect(await summary(`accountId=${path(loan)}&from=2000-01-01`)).toMatchObject({ inCents: 0 });
  }

  // A new account's opening balance, on a day nothing else happened.
  const day = "2001-02-03";
  for (const account of [
    { name: "Wallet", kind: "CASH", openingBalanceCents: 12_345 },
    {
      name: "IOU",
      kind: "LOAN",
      openingBalanceCents: 50_000,
      liability: {
        kind: "LOAN",
        interestRateBps: null,
        minimumPaymentCents: null,
        nextDueDate: null,
      },
    },
  ]) {
    const created = await api("/api/plaid/manual/accounts", "POST", {
      ...account,
      balanceMode: "LEDGER",
      openingDate: day,
    });
    expect(created.body.currentCents).toBe(account.openingBalanceCents);
  }
  expect(await summary(`from=${day}&to=${day}`)).toMatchObject({
    count: 2,
    inCents: 0,
    outCents: 0,
    uncategorizedCount: 0,
    transferCents: 62_345,
  });
  const month = (await api("/api/plaid/budgets?month=2001-02")).body;
  expect(month.totalSpentCents).toBe(0);
});
