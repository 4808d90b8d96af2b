// Bank connections, the hosted bank link, manual accounts and the transaction list, answered
// from the household's money in finance.mjs. A fake hosted "bank" page on the stand-in's own
// address stands in for the provider's, so a local run can link and reconnect banks.
import { Router } from "express";
import {
  bankAccountById,
  financeOf,
  isDebtType,
  manualAccountById,
  manualBalance,
  newId,
  ownMoneyIn,
  ownMoneyOut,
  primaryOf,
  resetFinance,
  storedTransaction,
} from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { randomToken } from "./store.mjs";
import { transactionRow } from "./transactions.mjs";

/** @typedef {import("express").Request} Request @typedef {import("./finance.mjs").Finance} Finance */
/** @typedef {import("./finance.mjs").ManualAccount} ManualAccount @typedef {import("./finance.mjs").Liability} Liability */

const manualKinds = ["CASH", "PROPERTY", "VEHICLE", "CRYPTO", "LOAN", "OTHER"];
const kindLabels = /** @type {Record<string, string>} */ ({
  CASH: "Cash",
  PROPERTY: "Property",
  VEHICLE: "Vehicles",
  CRYPTO: "Crypto",
  LOAN: "Loans",
  OTHER: "Other",
});
const kindTypes = /** @type {Record<string, ManualAccount["type"]>} */ ({
  CASH: "depository",
  PROPERTY: "other",
  VEHICLE: "other",
  CRYPTO: "investment",
  LOAN: "loan",
  OTHER: "other",
});
const debtKinds = ["CREDIT", "MORTGAGE", "STUDENT", "AUTO", "LOAN"];
const detailKeys = {
  PROPERTY: ["address", "city", "state", "postalCode"],
  VEHICLE: ["year", "make", "model", "bodyType"],
};
const datePattern = /^\d{4}-\d{2}-\d{2}$/;

/**
 * @typedef {{ token: string, householdId: string, itemId: string | null, accountSelection: boolean, status: "pending" | "linked" | "failed", createdAt: number }} LinkSession
 */

/** @type {Map<string, LinkSession>} */
const linkSessions = new Map();

export function resetAccounts() {
  linkSessions.clear();
  resetFinance();
}

/** The signed-in member's household money, or a 403. @param {Request} req */
function financeFor(req) {
  const membership = requireMembership(req);
  return {
    finance: financeOf(membership.household.householdId),
    householdId: membership.household.householdId,
  };
}

/** @param {unknown} body @returns {Record<string, unknown>} */
function bodyOf(body) {
  return body && typeof body === "object" ? /** @type {Record<string, unknown>} */ (body) : {};
}

/** @param {unknown} value @param {string} what */
function requireCents(value, what) {
  if (typeof value !== "number" || !Number.isInteger(value) || value <= 0) {
    throw new HttpError(
      400,
      `${what} must be a whole number of cents above zero`,
      "VALIDATION_ERROR",
    );
  }
  return value;
}

/** @param {unknown} value @param {string} what */
function requireDate(value, what) {
  if (typeof value !== "string" || !datePattern.test(value)) {
    throw new HttpError(400, `${what} must be a date (YYYY-MM-DD)`, "VALIDATION_ERROR");
  }
  return value;
}

/** @param {unknown} value */
function requireName(value, max = 60) {
  const name = typeof value === "string" ? value.trim() : "";
  if (name === "" || name.length > max) {
    throw new HttpError(400, `name must be 1 to ${max} characters`, "VALIDATION_ERROR");
  }
  return name;
}

/* ---------- answers ---------- */

/** @param {Finance} finance */
function itemsAnswer(finance) {
  return finance.items.map((item) => ({
    id: item.id,
    institutionName: item.institutionName,
    status: item.status,
    newAccountsAvailable: item.newAccountsAvailable,
    consentExpiresAt: item.consentExpiresAt,
    accountCount: item.accounts.length,
    lastSyncedAt: item.lastSyncedAt,
    accounts: item.accounts,
  }));
}

/** Any debt of the household as a secured debt. @param {Finance} finance @param {string} debtId */
function securedDebtAnswer(finance, debtId) {
  const bank = bankAccountById(finance, debtId);
  if (bank) {
    return {
      id: debtId,
      name: bank.account.name,
      institutionName: bank.item.institutionName,
      currentCents: bank.account.currentCents,
      interestRateBps: bank.account.interestRateBps,
    };
  }
  const manual = manualAccountById(finance, debtId);
  if (!manual) return null;
  return {
    id: debtId,
    name: manual.name,
    institutionName: "Manual",
    currentCents: manualBalance(finance, manual),
    interestRateBps: finance.liabilities.get(debtId)?.interestRateBps ?? null,
  };
}

/** @param {Finance} finance @param {ManualAccount} account */
function manualAnswer(finance, account) {
  const currentCents = manualBalance(finance, account);
  const securedDebts = finance.secured
    .filter((pair) => pair.assetId === account.id)
    .map((pair) => securedDebtAnswer(finance, pair.debtId))
    .filter((debt) => debt !== null);
  const owed = securedDebts.reduce((sum, debt) => sum + (debt.currentCents ?? 0), 0);
  return {
    id: account.id,
    name: account.name,
    kind: account.kind,
    type: account.type,
    balanceMode: account.balanceMode,
    currentCents,
    details: account.details,
    securedDebts,
    equityCents: securedDebts.length > 0 && currentCents !== null ? currentCents - owed : null,
  };
}

/** @param {Finance} finance */
function groupsAnswer(finance) {
  return manualKinds
    .map((kind) => {
      const accounts = finance.manualAccounts
        .filter((account) => account.kind === kind)
        .map((account) => manualAnswer(finance, account));
      const totalCents = accounts.reduce((sum, account) => {
        const cents = account.currentCents ?? 0;
        return sum + (isDebtType(account) ? -cents : cents);
      }, 0);
      return { kind, label: kindLabels[kind], totalCents, accounts };
    })
    .filter((group) => group.accounts.length > 0);
}

/* ---------- changes ---------- */

/** A linked session adds a new connection, or repairs and extends an existing one. @param {Finance} finance @param {LinkSession} session */
function applyLink(finance, session) {
  const now = new Date().toISOString();
  if (session.itemId === null) {
    const id = newId(finance, "item-new");
    finance.items.push({
      id,
      institutionName: "Harbor Credit Union",
      status: "ACTIVE",
      newAccountsAvailable: false,
      consentExpiresAt: null,
      lastSyncedAt: now,
      accounts: [
        {
          id: `${id}-checking`,
          name: "Everyday Checking",
          type: "depository",
          subtype: "checking",
          mask: "2040",
          currentCents: 215_000,
          availableCents: 215_000,
          interestRateBps: null,
        },
      ],
    });
    return;
  }
  const item = finance.items.find((candidate) => candidate.id === session.itemId);
  if (!item) return;
  item.status = "ACTIVE";
  item.consentExpiresAt = null;
  if (session.accountSelection && item.newAccountsAvailable) {
    item.accounts.push({
      id: newId(finance, "acc-added"),
      name: "Health Savings Account",
      type: "depository",
      subtype: "hsa",
      mask: "7781",
      currentCents: 420_000,
      availableCents: 420_000,
      interestRateBps: null,
    });
  }
  item.newAccountsAvailable = false;
}

/** @param {Finance} finance @param {string} accountId */
function forgetAccount(finance, accountId) {
  finance.transactions = finance.transactions.filter((tx) => tx.accountId !== accountId);
  finance.values.delete(accountId);
  finance.liabilities.delete(accountId);
  finance.secured = finance.secured.filter(
    (pair) => pair.assetId !== accountId && pair.debtId !== accountId,
  );
}

/** @param {Finance} finance @param {string} accountId */
function isHouseholdDebt(finance, accountId) {
  const bank = bankAccountById(finance, accountId);
  if (bank) return isDebtType(bank.account);
  const manual = manualAccountById(finance, accountId);
  return manual ? isDebtType(manual) : false;
}

/** A debt secures one asset at most: linking it moves it. @param {Finance} finance @param {string} assetId @param {string} debtId */
function secure(finance, assetId, debtId) {
  finance.secured = finance.secured.filter((pair) => pair.debtId !== debtId);
  finance.secured.push({ assetId, debtId });
}

/** @param {unknown} value @returns {Liability} */
function readLiability(value) {
  const body = bodyOf(value);
  const kind = typeof body.kind === "string" && debtKinds.includes(body.kind) ? body.kind : null;
  if (!kind) throw new HttpError(400, "liability.kind is not a debt kind", "VALIDATION_ERROR");
  const rate = body.interestRateBps;
  if (
    rate !== null &&
    rate !== undefined &&
    (!Number.isInteger(rate) || Number(rate) < 0 || Number(rate) > 1_000_000)
  ) {
    throw new HttpError(400, "liability.interestRateBps is out of range", "VALIDATION_ERROR");
  }
  const minimum = body.minimumPaymentCents;
  return {
    kind: /** @type {Liability["kind"]} */ (kind),
    aprs: [],
    interestRateBps: typeof rate === "number" ? rate : null,
    minimumPaymentCents: typeof minimum === "number" && minimum > 0 ? minimum : null,
    nextDueDate:
      typeof body.nextDueDate === "string" && datePattern.test(body.nextDueDate)
        ? body.nextDueDate
        : null,
    lastPaymentCents: null,
    lastPaymentDate: null,
    originationPrincipalCents:
      typeof body.originationPrincipalCents === "number" ? body.originationPrincipalCents : null,
    expectedPayoffDate:
      typeof body.expectedPayoffDate === "string" && datePattern.test(body.expectedPayoffDate)
        ? body.expectedPayoffDate
        : null,
  };
}

/** @param {string} kind @param {unknown} value */
function readDetails(kind, value) {
  if (value === null || value === undefined) return null;
  const keys = detailKeys[/** @type {"PROPERTY" | "VEHICLE"} */ (kind)];
  if (!keys) return null;
  const body = bodyOf(value);
  /** @type {Record<string, string | number>} */
  const details = {};
  for (const key of keys) {
    const field = body[key];
    if (key === "year" && field !== undefined) {
      if (!Number.isInteger(field) || Number(field) < 1900 || Number(field) > 2100) {
        throw new HttpError(
          400,
          "details.year must be a year from 1900 to 2100",
          "VALIDATION_ERROR",
        );
      }
      details.year = Number(field);
    } else if (typeof field === "string" && field.trim() !== "") {
      details[key] = field.trim();
    }
  }
  return Object.keys(details).length > 0 ? details : null;
}

/**
 * @param {Finance} finance @param {string} accountId @param {string} date @param {string} name
 * @param {number} amountCents @param {string | null} [categoryDetailed]
 */
function addManualTransaction(
  finance,
  accountId,
  date,
  name,
  amountCents,
  categoryDetailed = null,
) {
  const tx = storedTransaction({
    id: newId(finance, "mtx"),
    accountId,
    date,
    name,
    amountCents,
    category: categoryDetailed && primaryOf(categoryDetailed),
    categoryDetailed,
    origin: "MANUAL",
  });
  finance.transactions.push(tx);
  return tx;
}

/** @param {Finance} finance @param {string} id */
function requireItem(finance, id) {
  const item = finance.items.find((candidate) => candidate.id === id);
  if (!item) throw new HttpError(404, "No such bank connection", "NOT_FOUND");
  return item;
}

/** @param {Finance} finance @param {string} id */
function requireManual(finance, id) {
  const account = manualAccountById(finance, id);
  if (!account) throw new HttpError(404, "No such account", "NOT_FOUND");
  return account;
}

/* ---------- routes ---------- */

/** @param {Request} req @param {LinkSession["itemId"]} itemId @param {boolean} accountSelection @param {string} householdId */
function newLinkSession(req, itemId, accountSelection, householdId) {
  // Tokens carry a "/" so that a path built without escaping them goes astray.
  const token = `link-sandbox/${randomToken(12)}`;
  linkSessions.set(token, {
    token,
    householdId,
    itemId,
    accountSelection,
    status: "pending",
    createdAt: Date.now(),
  });
  const origin = `http://${req.get("host") ?? "127.0.0.1:4010"}`;
  return {
    linkToken: token,
    hostedLinkUrl: `${origin}/__bank/link?token=${encodeURIComponent(token)}`,
  };
}

export function accountsRouter() {
  const router = Router();

  router.get("/items", (req, res) => {
    res.json(itemsAnswer(financeFor(req).finance));
  });
  for (const action of ["sync", "resync"]) {
    router.post(`/items/:id/${action}`, (req, res) => {
      const item = requireItem(financeFor(req).finance, req.params.id);
      if (item.status === "ACTIVE" || item.status === "PENDING_EXPIRATION") {
        item.lastSyncedAt = new Date().toISOString();
      }
      res.json({ ok: true });
    });
  }
  router.delete("/items/:id", (req, res) => {
    const { finance } = financeFor(req);
    const item = requireItem(finance, req.params.id);
    for (const account of item.accounts) forgetAccount(finance, account.id);
    finance.items = finance.items.filter((candidate) => candidate !== item);
    res.status(204).end();
  });

  router.post("/link-token", (req, res) => {
    const { householdId } = financeFor(req);
    res.json(newLinkSession(req, null, false, householdId));
  });
  router.post("/items/:id/link-token", (req, res) => {
    const { finance, householdId } = financeFor(req);
    const item = requireItem(finance, req.params.id);
    res.json(newLinkSession(req, item.id, bodyOf(req.body).accountSelection === true, householdId));
  });
  router.get("/link-sessions/:token", (req, res) => {
    const { householdId } = financeFor(req);
    const session = linkSessions.get(req.params.token);
    if (!session || session.householdId !== householdId) {
      throw new HttpError(404, "No such link session", "NOT_FOUND");
    }
    res.json({ status: session.status });
  });

  router.get("/manual/accounts", (req, res) => {
    res.json(groupsAnswer(financeFor(req).finance));
  });
  router.post("/manual/accounts", (req, res) => {
    const { finance } = financeFor(req);
    const body = bodyOf(req.body);
    const name = requireName(body.name);
    const kind =
      typeof body.kind === "string" && manualKinds.includes(body.kind) ? body.kind : null;
    if (!kind) throw new HttpError(400, "kind is not a manual kind", "VALIDATION_ERROR");
    const balanceMode = body.balanceMode === "LEDGER" ? "LEDGER" : "VALUATION";
    const liability = kind === "LOAN" ? readLiability(body.liability) : null;
    const securing = kind === "PROPERTY" || kind === "VEHICLE";
    const debtIds = securing && Array.isArray(body.securedByDebtIds) ? body.securedByDebtIds : [];
    for (const debtId of debtIds) {
      if (typeof debtId !== "string" || !isHouseholdDebt(finance, debtId)) {
        throw new HttpError(
          400,
          "securedByDebtIds holds an account that is no debt",
          "VALIDATION_ERROR",
        );
      }
    }
    const loanBody = securing && body.loan ? bodyOf(body.loan) : null;
    const loan = loanBody && {
      name: requireName(loanBody.name),
      valueCents: requireCents(loanBody.valueCents, "loan.valueCents"),
      valueDate: requireDate(loanBody.valueDate, "loan.valueDate"),
      liability: readLiability(loanBody.liability),
    };
    /** @type {ManualAccount} */
    const account = {
      id: newId(finance, "man"),
      name,
      kind: /** @type {ManualAccount["kind"]} */ (kind),
      type: liability?.kind === "CREDIT" ? "credit" : kindTypes[kind],
      balanceMode,
      details: readDetails(kind, body.details),
      createdAt: new Date().toISOString(),
    };
    if (balanceMode === "LEDGER") {
      const opening = requireCents(body.openingBalanceCents, "openingBalanceCents");
      const date = requireDate(body.openingDate, "openingDate");
      // The money an account starts with was already the household's: a transfer in (or, on a
      // debt, out), so it is neither income nor uncategorised spending.
      const debt = isDebtType(account);
      addManualTransaction(
        finance,
        account.id,
        date,
        "Opening balance",
        debt ? -opening : opening,
        debt ? ownMoneyOut : ownMoneyIn,
      );
    } else {
      const value = requireCents(body.valueCents, "valueCents");
      const date = requireDate(body.valueDate, "valueDate");
      finance.values.set(account.id, new Map([[date, value]]));
    }
    finance.manualAccounts.push(account);
    if (liability) finance.liabilities.set(account.id, liability);
    for (const debtId of debtIds) secure(finance, account.id, String(debtId));
    if (loan) {
      /** @type {ManualAccount} */
      const loanAccount = {
        id: newId(finance, "man"),
        name: loan.name,
        kind: "LOAN",
        type: loan.liability.kind === "CREDIT" ? "credit" : "loan",
        balanceMode: "VALUATION",
        details: null,
        createdAt: new Date().toISOString(),
      };
      finance.manualAccounts.push(loanAccount);
      finance.values.set(loanAccount.id, new Map([[loan.valueDate, loan.valueCents]]));
      finance.liabilities.set(loanAccount.id, loan.liability);
      secure(finance, account.id, loanAccount.id);
    }
    res.status(201).json(manualAnswer(finance, account));
  });
  router.patch("/manual/accounts/:id", (req, res) => {
    const { finance } = financeFor(req);
    const account = requireManual(finance, req.params.id);
    const body = bodyOf(req.body);
    if (body.name !== undefined) account.name = requireName(body.name);
    if (body.details !== undefined) account.details = readDetails(account.kind, body.details);
    if (body.liability !== undefined) {
      if (!isDebtType(account))
        throw new HttpError(400, "Only a debt has terms", "VALIDATION_ERROR");
      const liability = readLiability(body.liability);
      const before = finance.liabilities.get(account.id);
      finance.liabilities.set(account.id, {
        ...liability,
        lastPaymentCents: before?.lastPaymentCents ?? null,
        lastPaymentDate: before?.lastPaymentDate ?? null,
      });
    }
    res.json(manualAnswer(finance, account));
  });
  router.delete("/manual/accounts/:id", (req, res) => {
    const { finance } = financeFor(req);
    const account = requireManual(finance, req.params.id);
    forgetAccount(finance, account.id);
    finance.manualAccounts = finance.manualAccounts.filter((candidate) => candidate !== account);
    res.status(204).end();
  });

  router.get("/manual/accounts/:id/values", (req, res) => {
    const { finance } = financeFor(req);
    const account = requireManual(finance, req.params.id);
    const values = finance.values.get(account.id) ?? new Map();
    res.json(
      [...values]
        .sort(([a], [b]) => (a < b ? -1 : 1))
        .map(([date, valueCents]) => ({ date, valueCents })),
    );
  });
  router.put("/manual/accounts/:id/value", (req, res) => {
    const { finance } = financeFor(req);
    const account = requireManual(finance, req.params.id);
    if (account.balanceMode !== "VALUATION") {
      throw new HttpError(400, "This account follows its transactions", "VALIDATION_ERROR");
    }
    const body = bodyOf(req.body);
    const valueCents = requireCents(body.valueCents, "valueCents");
    const date = requireDate(body.date, "date");
    const values = finance.values.get(account.id) ?? new Map();
    values.set(date, valueCents);
    finance.values.set(account.id, values);
    res.json({ date, valueCents });
  });
  router.delete("/manual/accounts/:id/values/:date", (req, res) => {
    const { finance } = financeFor(req);
    const account = requireManual(finance, req.params.id);
    if (!finance.values.get(account.id)?.delete(req.params.date)) {
      throw new HttpError(404, "No value on that date", "NOT_FOUND");
    }
    res.status(204).end();
  });

  router.post("/manual/transactions", (req, res) => {
    const { finance } = financeFor(req);
    const body = bodyOf(req.body);
    const account = requireManual(finance, String(body.accountId ?? ""));
    if (account.balanceMode !== "LEDGER") {
      throw new HttpError(
        400,
        "This account keeps dated values, not transactions",
        "VALIDATION_ERROR",
      );
    }
    const amount = body.amountCents;
    if (typeof amount !== "number" || !Number.isInteger(amount) || amount === 0) {
      throw new HttpError(400, "amountCents must be a whole number of cents", "VALIDATION_ERROR");
    }
    const tx = addManualTransaction(
      finance,
      account.id,
      requireDate(body.date, "date"),
      requireName(body.name, 120),
      amount,
    );
    res.status(201).json(transactionRow(finance, tx));
  });
  router.patch("/manual/transactions/:id", (req, res) => {
    const { finance } = financeFor(req);
    const tx = finance.transactions.find((candidate) => candidate.id === req.params.id);
    if (tx?.origin !== "MANUAL")
      throw new HttpError(404, "No such manual transaction", "NOT_FOUND");
    const body = bodyOf(req.body);
    if (body.date !== undefined) tx.date = requireDate(body.date, "date");
    if (body.name !== undefined) tx.name = requireName(body.name, 120);
    if (body.amountCents !== undefined) {
      const amount = body.amountCents;
      if (typeof amount !== "number" || !Number.isInteger(amount) || amount === 0) {
        throw new HttpError(400, "amountCents must be a whole number of cents", "VALIDATION_ERROR");
      }
      // A new amount no longer matches the split parts.
      if (amount !== tx.amountCents) tx.splits = [];
      tx.amountCents = amount;
    }
    res.json(transactionRow(finance, tx));
  });
  router.delete("/manual/transactions/:id", (req, res) => {
    const { finance } = financeFor(req);
    const tx = finance.transactions.find((candidate) => candidate.id === req.params.id);
    if (tx?.origin !== "MANUAL")
      throw new HttpError(404, "No such manual transaction", "NOT_FOUND");
    finance.transactions = finance.transactions.filter((candidate) => candidate !== tx);
    res.status(204).end();
  });

  router.put("/manual/accounts/:assetId/secured/:debtId", (req, res) => {
    const { finance } = financeFor(req);
    const asset = requireManual(finance, req.params.assetId);
    if (asset.kind !== "PROPERTY" && asset.kind !== "VEHICLE") {
      throw new HttpError(
        400,
        "Only a property or vehicle is secured by debts",
        "VALIDATION_ERROR",
      );
    }
    if (!isHouseholdDebt(finance, req.params.debtId))
      throw new HttpError(404, "No such debt", "NOT_FOUND");
    secure(finance, asset.id, req.params.debtId);
    res.status(204).end();
  });
  router.delete("/manual/accounts/:assetId/secured/:debtId", (req, res) => {
    const { finance } = financeFor(req);
    const asset = requireManual(finance, req.params.assetId);
    finance.secured = finance.secured.filter(
      (pair) => !(pair.assetId === asset.id && pair.debtId === req.params.debtId),
    );
    res.status(204).end();
  });

  return router;
}

/** The fake hosted bank page: Continue marks the session linked and goes to the finish path. */
export function bankPageRouter() {
  const router = Router();
  router.get("/link", (req, res) => {
    const token = typeof req.query.token === "string" ? req.query.token : "";
    const session = linkSessions.get(token);
    const title = session?.itemId ? "Reconnect your bank" : "Connect a bank";
    // The token goes into the page as JSON with "<" escaped, so it cannot end the script.
    const tokenJson = JSON.stringify(token).replaceAll("<", "\\u003c");
    res.type("html").send(`<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>${title}</title>
<style>body{font:15px system-ui,sans-serif;margin:0;padding:40px 28px;color:#1d2330}
button{font:inherit;padding:10px 18px;border:0;border-radius:8px;background:#2f5bd3;color:#fff}</style></head>
<body><h1>${title}</h1>
<p>${session ? "This is the stand-in's bank. Continue to link it to Talvik." : "This link has expired."}</p>
${session ? '<button id="continue" type="button">Continue</button>' : ""}
<script>
const token = ${tokenJson};
document.getElementById("continue")?.addEventListener("click", async () => {
  await fetch("/__bank/link/approve", { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ token }) });
  location.href = "/plaid/complete";
});
</script></body></html>`);
  });
  router.post("/link/approve", (req, res) => {
    const session = linkSessions.get(String(bodyOf(req.body).token ?? ""));
    if (!session) throw new HttpError(404, "No such link session", "NOT_FOUND");
    settle(session, "linked");
    res.status(204).end();
  });
  return router;
}

/** Where the bank page ends in a system browser: back into the app. */
export function plaidCompleteRouter() {
  const router = Router();
  router.get("/", (_req, res) => {
    res.type("html").send(`<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Bank connected</title></head>
<body><h1>Bank connected</h1><p>You can close this tab and return to Talvik.</p>
<p><a href="talvik://plaid/complete">Return to Talvik</a></p>
<script>location.href = "talvik://plaid/complete";</script></body></html>`);
  });
  return router;
}

/** @param {LinkSession} session @param {"linked" | "failed"} status */
function settle(session, status) {
  if (session.status !== "pending") return;
  session.status = status;
  if (status === "linked") applyLink(financeOf(session.householdId), session);
}

/** Test hook: settle a link session, the newest pending one when no token is given. */
export function accountsTestRouter() {
  const router = Router();
  router.post("/link-session", (req, res) => {
    const body = bodyOf(req.body);
    const status = body.status === "failed" ? "failed" : "linked";
    const session =
      typeof body.token === "string"
        ? linkSessions.get(body.token)
        : [...linkSessions.values()].filter((candidate) => candidate.status === "pending").at(-1);
    if (!session) throw new HttpError(404, "No pending link session");
    settle(session, status);
    res.json({ token: session.token, status: session.status });
  });
  return router;
}
