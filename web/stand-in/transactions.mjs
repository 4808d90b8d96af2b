// The transaction ledger beyond the accounts page: the filtered list with its summary, one
// transaction's detail with splits, notes and hiding, transfer pairs and the ambiguous ones to
// review, the household's categories and merchant rules, bulk recategorising and the export.
// Extra per-household state hangs off the household's money, so a reset of the money resets it.
import { Router } from "express";
import {
  accountFieldsOf,
  financeOf,
  localDate,
  seededHouseholdId,
  seedIds,
  shiftDate,
  storedTransaction,
} from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";

/** @typedef {import("express").Request} Request @typedef {import("./finance.mjs").Finance} Finance */
/** @typedef {import("./finance.mjs").StoredTransaction & { note?: string | null, hidden?: boolean }} Tx */
/** @typedef {{ id: string, merchantKey: string, label: string, category: string }} Rule */
/** @typedef {{ id: string, outflowId: string, inflowId: string }} Pair */
/** @typedef {{ categories: string[], rules: Rule[], pairs: Pair[], review: { outflowId: string, inflowIds: string[] }[], next: number }} Ledger */

const pageSize = 25;
const transferLoanDetails = ["LOAN_PAYMENTS_CREDIT_CARD_PAYMENT", "LOAN_PAYMENTS_OTHER_PAYMENT"];
const topCategoryCount = 4;

/** @type {WeakMap<Finance, Ledger>} */
const ledgers = new WeakMap();

/** The household's money and its ledger state, or a 403. @param {Request} req */
function ledgerFor(req) {
  const membership = requireMembership(req);
  const finance = financeOf(membership.household.householdId);
  return { finance, ledger: ledgerOf(finance) };
}

/** @param {Finance} finance */
function ledgerOf(finance) {
  let ledger = ledgers.get(finance);
  if (!ledger) {
    ledger = { categories: [], rules: [], pairs: [], review: [], next: 1 };
    ledgers.set(finance, ledger);
    if (finance.items.some((item) => item.id === seedIds.chase)) seedLedger(finance, ledger);
  }
  return ledger;
}

/** @param {Ledger} ledger @param {string} prefix */
function nextId(ledger, prefix) {
  const id = `${prefix}-${ledger.next}`;
  ledger.next += 1;
  return id;
}

/* ---------- the seeded household's extras ---------- */

/** @param {string} text */
function keyOf(text) {
  return text.toLowerCase().replaceAll(/[^a-z0-9]+/g, "-");
}

/**
 * Splits, notes, hidden and uncategorised rows, a merchant whose name needs quoting, the
 * household's categories and rules, paired transfers and two transfers too close to call.
 * @param {Finance} finance @param {Ledger} ledger
 */
function seedLedger(finance, ledger) {
  const txs = /** @type {Tx[]} */ (finance.transactions);
  const today = localDate(new Date());
  const ago = (/** @type {number} */ n) => shiftDate(today, -n);
  /** @param {string} id @param {string} accountId @param {string} date @param {string} name @param {number} amountCents @param {Partial<Tx>} [extra] */
  const add = (id, accountId, date, name, amountCents, extra = {}) => {
    /** @type {Tx} */
    const tx = storedTransaction({ id, accountId, date, name, amountCents, ...extra });
    txs.push(tx);
    return tx;
  };

  ledger.categories.push("Coffee", "Kids", "Home projects", "Gifts");
  ledger.rules.push(
    { id: "rule-1", merchantKey: "starbucks", label: "Starbucks", category: "Coffee" },
    {
      id: "rule-2",
      merchantKey: "blue-star-donuts",
      label: "Blue Star Donuts",
      category: "Coffee",
    },
    { id: "rule-3", merchantKey: "home-depot", label: "Home Depot", category: "Home projects" },
  );
  ledger.next = 4;

  // A merchant whose name holds a comma, a double quote and a line break; its id holds a slash.
  const tacoName = 'Bob\'s "Best" Tacos, Inc.\nPortland';
  add("tx-bob/1?x", seedIds.sapphire, ago(4), "BOBS BEST TACOS PDX", -4_200, {
    merchantName: tacoName,
    merchantKey: keyOf("Bobs Best Tacos"),
    category: "FOOD_AND_DRINK",
    categoryDetailed: "FOOD_AND_DRINK_RESTAURANT",
    note: "Team lunch, half is Sam's",
  });
  // Rows the bank could not categorise.
  add("tx-venmo-1", seedIds.checking, ago(6), "VENMO *J SMITH", -6_000, {
    note: "Soccer carpool",
    splits: [
      { category: "Kids", amountCents: -4_000 },
      { category: null, amountCents: -2_000 },
    ],
  });
  add("tx-sq-1", seedIds.sapphire, ago(11), "SQ *CORNER STAND", -1_850, {
    merchantName: "Corner Stand",
    merchantKey: "corner-stand",
  });
  add("tx-check-1", seedIds.checking, ago(16), "CHECK 1043", -12_500);
  add("tx-refund-1", seedIds.blueCash, ago(21), "MERCHANDISE CREDIT", 3_499);
  // Hidden: a reversed charge and its reversal.
  add("tx-dup-1", seedIds.sapphire, ago(8), "AUTH HOLD REVERSAL", 2_500, { hidden: true });
  add("tx-dup-2", seedIds.sapphire, ago(8), "AUTH HOLD", -2_500, { hidden: true });
  // Two transfers each with two inflows that match.
  for (const [n, back, cents] of /** @type {const} */ ([
    [1, 9, 40_000],
    [2, 20, 15_000],
  ])) {
    const out = add(`tx-xfer-out-${n}`, seedIds.checking, ago(back), "ONLINE TRANSFER", -cents, {
      category: "TRANSFER_OUT",
      categoryDetailed: "TRANSFER_OUT_ACCOUNT_TRANSFER",
    });
    const a = add(
      `tx-xfer-in-${n}a`,
      seedIds.savings,
      ago(back),
      "ONLINE TRANSFER FROM CHK",
      cents,
      {
        category: "TRANSFER_IN",
        categoryDetailed: "TRANSFER_IN_ACCOUNT_TRANSFER",
      },
    );
    const b = add(`tx-xfer-in-${n}b`, seedIds.allySavings, ago(back - 1), "DEPOSIT", cents, {
      category: "TRANSFER_IN",
      categoryDetailed: "TRANSFER_IN_DEPOSIT",
    });
    ledger.review.push({ outflowId: out.id, inflowIds: [a.id, b.id] });
  }

  // The monthly move to savings is paired on both sides.
  const outs = txs.filter((tx) => tx.name === "TRANSFER TO SAV XXXX9876");
  for (const out of outs) {
    const inflow = txs.find(
      (tx) =>
        tx.accountId === seedIds.savings &&
        tx.date === out.date &&
        tx.amountCents === -out.amountCents,
    );
    if (inflow) ledger.pairs.push({ id: `pair-${out.id}`, outflowId: out.id, inflowId: inflow.id });
  }

  // Splits: the big-box runs feed the kids too; one restaurant night was half a gift.
  const recent = (/** @type {string} */ merchant) =>
    txs
      .filter((tx) => tx.merchantName === merchant && !tx.pending)
      .sort((a, b) => (a.date < b.date ? 1 : -1));
  for (const tx of [...recent("Costco"), ...recent("Target")].slice(0, 3)) {
    const kids = Math.round(tx.amountCents * 0.3);
    tx.splits = [
      { category: "GENERAL_MERCHANDISE", amountCents: tx.amountCents - kids },
      { category: "Kids", amountCents: kids },
    ];
  }
  // Choices made by hand, with notes.
  const lardo = recent("Lardo")[0];
  if (lardo) {
    lardo.userCategory = "Gifts";
    lardo.note = "Dad's birthday dinner";
  }
  const rei = recent("REI")[0];
  if (rei) rei.note = "Tent for the coast trip";
  const safeway = recent("Safeway")[1];
  if (safeway) safeway.userCategory = "Kids";
}

/* ---------- reading rows ---------- */

/** The rule routing a merchant, if any. @param {Ledger} ledger @param {string | null} key */
function ruleFor(ledger, key) {
  return key ? ledger.rules.find((rule) => rule.merchantKey === key) : undefined;
}

/** The household's choice, else its merchant's rule, else the bank's. @param {Ledger} ledger @param {Tx} tx */
function effectiveCategory(ledger, tx) {
  return tx.userCategory ?? ruleFor(ledger, tx.merchantKey)?.category ?? tx.category;
}

/** @param {Ledger} ledger @param {string} txId */
function pairOf(ledger, txId) {
  return ledger.pairs.find((pair) => pair.outflowId === txId || pair.inflowId === txId);
}

/** @param {Finance} finance @param {Ledger} ledger @param {Tx} tx */
function rowAnswer(finance, ledger, tx) {
  return {
    id: tx.id,
    date: tx.date,
    name: tx.name,
    merchantName: tx.merchantName,
    amountCents: tx.amountCents,
    pending: tx.pending,
    accountId: tx.accountId,
    ...accountFieldsOf(finance, tx.accountId),
    category: effectiveCategory(ledger, tx),
    categoryDetailed: tx.categoryDetailed,
    userCategory: tx.userCategory,
    logoUrl: null,
    merchantKey: tx.merchantKey,
    splits: tx.splits,
    origin: tx.origin,
    paired: pairOf(ledger, tx.id) !== undefined,
    note: tx.note ?? null,
  };
}

/**
 * A stored transaction as every answer gives it (the list, the detail, a manual entry's write).
 * @param {Finance} finance @param {Tx} tx
 */
export function transactionRow(finance, tx) {
  return rowAnswer(finance, ledgerOf(finance), tx);
}

const websites = /** @type {Record<string, string>} */ ({
  "whole-foods-market": "www.wholefoodsmarket.com",
  "trader-joe-s": "http://www.traderjoes.com",
  costco: "https://www.costco.com",
  target: "target.com",
  rei: "www.rei.com",
  starbucks: "www.starbucks.com",
  netflix: "netflix.com",
});

/** The full record of one transaction. @param {Finance} finance @param {Ledger} ledger @param {Tx} tx */
function detailAnswer(finance, ledger, tx) {
  const row = rowAnswer(finance, ledger, tx);
  const pair = pairOf(ledger, tx.id);
  const otherId = pair ? (pair.outflowId === tx.id ? pair.inflowId : pair.outflowId) : null;
  const other = otherId ? finance.transactions.find((candidate) => candidate.id === otherId) : null;
  const plaid = tx.origin === "PLAID";
  const inStore = plaid && tx.merchantName !== null && !websites[tx.merchantKey ?? ""];
  return {
    ...row,
    website: websites[tx.merchantKey ?? ""] ?? null,
    authorizedDate: plaid ? shiftDate(tx.date, -1) : null,
    authorizedDatetime: plaid ? `${shiftDate(tx.date, -1)}T19:05:00.000Z` : null,
    paymentChannel: plaid ? (inStore ? "in store" : "online") : null,
    pairId: pair?.id ?? null,
    pairedWith: other
      ? {
          accountName: accountFieldsOf(finance, other.accountId).accountName,
          date: other.date,
          amountCents: other.amountCents,
        }
      : null,
    location: inStore
      ? {
          address: "1200 SE Division St",
          storeNumber: "118",
          city: "Portland",
          region: "OR",
          postalCode: "97202",
        }
      : null,
    counterparties: tx.merchantName
      ? [{ name: tx.merchantName, type: "merchant", logoUrl: null }]
      : [],
    originalDescription: plaid ? tx.name : null,
    note: tx.note ?? null,
    hidden: tx.hidden === true,
  };
}

/* ---------- the summary, as the interface's spending helpers compute it ---------- */

/** @param {ReturnType<typeof rowAnswer>} row */
function isTransfer(row) {
  if (row.paired) return true;
  if (row.splits.length) return false;
  if (row.category === "TRANSFER_IN" || row.category === "TRANSFER_OUT") return true;
  return (
    row.category === "LOAN_PAYMENTS" && transferLoanDetails.includes(row.categoryDetailed ?? "")
  );
}

/** @param {ReturnType<typeof rowAnswer>[]} rows */
function summaryOf(rows) {
  let inCents = 0;
  let outCents = 0;
  let transferCents = 0;
  let uncategorizedCount = 0;
  let uncategorizedOutCents = 0;
  /** @type {Map<string, number>} */
  const byCategory = new Map();
  for (const row of rows) {
    if (isTransfer(row)) {
      transferCents += Math.abs(row.amountCents);
      continue;
    }
    if (row.amountCents < 0) outCents -= row.amountCents;
    else inCents += row.amountCents;
    const parts = row.splits.length
      ? row.splits
      : [{ amountCents: row.amountCents, category: row.category }];
    let uncategorized = false;
    for (const part of parts) {
      const spending = part.amountCents < 0 ? -part.amountCents : 0;
      if (!part.category) {
        uncategorized = true;
        uncategorizedOutCents += spending;
      } else if (spending !== 0) {
        byCategory.set(part.category, (byCategory.get(part.category) ?? 0) + spending);
      }
    }
    if (uncategorized) uncategorizedCount += 1;
  }
  const topCategories = [...byCategory]
    .map(([category, cents]) => ({ category, cents }))
    .sort((a, b) => b.cents - a.cents)
    .slice(0, topCategoryCount);
  return {
    inCents,
    outCents,
    netCents: inCents - outCents,
    transferCents,
    count: rows.length,
    topCategories,
    uncategorizedCount,
    uncategorizedOutCents,
  };
}

/* ---------- the filtered list ---------- */

/** @param {unknown} value */
function queryText(value) {
  return typeof value === "string" ? value : "";
}

/** The visible rows matching the list's filters, in the asked order. @param {Finance} finance @param {Ledger} ledger @param {Record<string, unknown>} query */
function filteredRows(finance, ledger, query) {
  const search = queryText(query.search).trim().toLowerCase();
  const category = queryText(query.category);
  const accountId = queryText(query.accountId);
  const from = queryText(query.from);
  const to = queryText(query.to);
  const uncategorized = query.uncategorized === "true";
  const rows = [];
  for (const tx of /** @type {Tx[]} */ (finance.transactions)) {
    if (tx.hidden) continue;
    if (accountId && tx.accountId !== accountId) continue;
    if (from && tx.date < from) continue;
    if (to && tx.date > to) continue;
    const row = rowAnswer(finance, ledger, tx);
    const parts = row.splits.length ? row.splits.map((part) => part.category) : [row.category];
    if (category && !parts.includes(category)) continue;
    if (uncategorized && !parts.includes(null)) continue;
    if (search) {
      const haystack = [
        row.name,
        row.merchantName ?? "",
        row.category ?? "",
        (row.category ?? "").replaceAll("_", " "),
        row.accountName,
        row.note ?? "",
      ]
        .join("\n")
        .toLowerCase();
      if (!haystack.includes(search)) continue;
    }
    rows.push(row);
  }
  const ascending = query.sort === "date_asc";
  rows.sort((a, b) => {
    if (a.date !== b.date) return (a.date < b.date ? -1 : 1) * (ascending ? 1 : -1);
    return a.id < b.id ? 1 : -1;
  });
  return rows;
}

/* ---------- categories ---------- */

/** Every category name in use or created, the household's own after the bank's codes. @param {Finance} finance @param {Ledger} ledger */
function categoryNames(finance, ledger) {
  const names = new Set();
  for (const tx of finance.transactions) if (tx.category) names.add(tx.category);
  const bank = [...names].sort();
  const own = new Set(ledger.categories);
  for (const tx of finance.transactions) {
    if (tx.userCategory && !names.has(tx.userCategory)) own.add(tx.userCategory);
    for (const part of tx.splits)
      if (part.category && !names.has(part.category)) own.add(part.category);
  }
  for (const rule of ledger.rules) if (!names.has(rule.category)) own.add(rule.category);
  return { bank, own: [...own].filter((name) => !names.has(name)) };
}

/** @param {Finance} finance @param {Ledger} ledger */
function categoryDetails(finance, ledger) {
  const { bank, own } = categoryNames(finance, ledger);
  /** @type {Map<string, number>} */
  const counts = new Map();
  for (const tx of /** @type {Tx[]} */ (finance.transactions)) {
    if (tx.hidden) continue;
    const category = effectiveCategory(ledger, tx);
    if (category) counts.set(category, (counts.get(category) ?? 0) + 1);
  }
  const detail = (/** @type {string} */ name, /** @type {boolean} */ custom) => ({
    name,
    custom,
    transactionCount: counts.get(name) ?? 0,
    ruleCount: ledger.rules.filter((rule) => rule.category === name).length,
  });
  return [...own.map((name) => detail(name, true)), ...bank.map((name) => detail(name, false))];
}

/** @param {Finance} finance @param {Rule} rule */
function matchCount(finance, rule) {
  return /** @type {Tx[]} */ (finance.transactions).filter(
    (tx) => !tx.hidden && tx.merchantKey === rule.merchantKey && !tx.userCategory,
  ).length;
}

/** @param {unknown} body @returns {Record<string, unknown>} */
function bodyOf(body) {
  return body && typeof body === "object" ? /** @type {Record<string, unknown>} */ (body) : {};
}

/** @param {unknown} value @param {string} what */
function requireName(value, what) {
  const name = typeof value === "string" ? value.trim() : "";
  if (!name) throw new HttpError(400, `${what} is required`, "VALIDATION_ERROR");
  if (name.length > 80) throw new HttpError(400, `${what} is too long`, "VALIDATION_ERROR");
  return name;
}

/** @param {Finance} finance @param {string} id */
function requireTx(finance, id) {
  const tx = /** @type {Tx | undefined} */ (
    finance.transactions.find((candidate) => candidate.id === id)
  );
  if (!tx) throw new HttpError(404, "No such transaction", "NOT_FOUND");
  return tx;
}

/* ---------- routes under /api/plaid ---------- */

export function transactionsRouter() {
  const router = Router();

  router.get("/transactions", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const rows = filteredRows(finance, ledger, req.query);
    const page = Math.max(1, Math.floor(Number(req.query.page ?? 1)) || 1);
    res.json({
      rows: rows.slice((page - 1) * pageSize, page * pageSize),
      total: rows.length,
      page,
      pageSize,
      summary: summaryOf(rows),
    });
  });

  router.patch("/transactions/bulk", (req, res) => {
    const { finance } = ledgerFor(req);
    const body = bodyOf(req.body);
    const ids = Array.isArray(body.ids) ? body.ids.filter((id) => typeof id === "string") : [];
    if (!ids.length) throw new HttpError(400, "ids must list transactions", "VALIDATION_ERROR");
    const category = requireName(body.userCategory, "userCategory");
    // Every id is found before any changes, so a refusal leaves all of them as they were.
    const found = ids.map((id) => requireTx(finance, id));
    let skipped = 0;
    for (const tx of found) {
      if (tx.splits.length) skipped += 1;
      else tx.userCategory = category;
    }
    res.json({ skipped });
  });

  router.get("/transactions/pairs/review", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const side = (/** @type {string} */ id) => {
      const tx = finance.transactions.find((candidate) => candidate.id === id);
      return tx && !pairOf(ledger, id)
        ? {
            id: tx.id,
            name: tx.name,
            accountName: accountFieldsOf(finance, tx.accountId).accountName,
            date: tx.date,
            amountCents: tx.amountCents,
          }
        : null;
    };
    const answer = [];
    for (const candidate of ledger.review) {
      const outflow = side(candidate.outflowId);
      const inflows = candidate.inflowIds.map(side).filter((inflow) => inflow !== null);
      if (outflow && inflows.length > 1) answer.push({ outflow, inflows });
    }
    res.json(answer);
  });

  router.post("/transactions/pairs", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const body = bodyOf(req.body);
    const outflow = requireTx(finance, String(body.outflowId ?? ""));
    const inflow = requireTx(finance, String(body.inflowId ?? ""));
    if (outflow.amountCents >= 0 || inflow.amountCents <= 0) {
      throw new HttpError(400, "A transfer pairs an outflow with an inflow", "VALIDATION_ERROR");
    }
    if (pairOf(ledger, outflow.id) || pairOf(ledger, inflow.id)) {
      throw new HttpError(409, "One side is already paired", "CONFLICT");
    }
    const pair = { id: nextId(ledger, "pair"), outflowId: outflow.id, inflowId: inflow.id };
    ledger.pairs.push(pair);
    res.status(201).json(pair);
  });

  router.delete("/transactions/pairs/:pairId", (req, res) => {
    const { ledger } = ledgerFor(req);
    const index = ledger.pairs.findIndex((pair) => pair.id === req.params.pairId);
    if (index < 0) throw new HttpError(404, "No such pair", "NOT_FOUND");
    ledger.pairs.splice(index, 1);
    res.status(204).end();
  });

  router.get("/transactions/:id", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    res.json(detailAnswer(finance, ledger, requireTx(finance, req.params.id)));
  });

  router.patch("/transactions/:id", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const tx = requireTx(finance, req.params.id);
    const body = bodyOf(req.body);
    if ("userCategory" in body) {
      tx.userCategory =
        body.userCategory === null ? null : requireName(body.userCategory, "userCategory");
    }
    if ("hidden" in body) {
      if (typeof body.hidden !== "boolean")
        throw new HttpError(400, "hidden must be true or false", "VALIDATION_ERROR");
      tx.hidden = body.hidden;
    }
    if ("note" in body) {
      if (typeof body.note !== "string" || body.note.length > 2000) {
        throw new HttpError(400, "note must be a text up to 2,000 characters", "VALIDATION_ERROR");
      }
      tx.note = body.note;
    }
    res.json(detailAnswer(finance, ledger, tx));
  });

  router.put("/transactions/:id/splits", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const tx = requireTx(finance, req.params.id);
    if (tx.pending || pairOf(ledger, tx.id)) {
      throw new HttpError(409, "Pending and paired transactions can't be split", "CONFLICT");
    }
    const parts = bodyOf(req.body).parts;
    if (!Array.isArray(parts) || parts.length < 2) {
      throw new HttpError(400, "A split needs at least 2 parts", "VALIDATION_ERROR");
    }
    const read = parts.map((part) => {
      const { amountCents, category } = bodyOf(part);
      if (typeof amountCents !== "number" || !Number.isInteger(amountCents) || amountCents === 0) {
        throw new HttpError(400, "Every part needs a whole number of cents", "VALIDATION_ERROR");
      }
      if (Math.sign(amountCents) !== Math.sign(tx.amountCents)) {
        throw new HttpError(
          400,
          "Every part must match the transaction direction",
          "VALIDATION_ERROR",
        );
      }
      return {
        amountCents,
        category: category === null ? null : requireName(category, "category"),
      };
    });
    if (read.reduce((sum, part) => sum + part.amountCents, 0) !== tx.amountCents) {
      throw new HttpError(400, "Parts must add up to the transaction amount", "VALIDATION_ERROR");
    }
    tx.splits = read;
    res.json(detailAnswer(finance, ledger, tx));
  });

  router.delete("/transactions/:id/splits", (req, res) => {
    const { finance } = ledgerFor(req);
    requireTx(finance, req.params.id).splits = [];
    res.status(204).end();
  });

  router.get("/categories", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const { bank, own } = categoryNames(finance, ledger);
    res.json([...bank, ...own]);
  });

  router.get("/categories/detail", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    res.json(categoryDetails(finance, ledger));
  });

  router.post("/categories", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const name = requireName(bodyOf(req.body).name, "name");
    const { bank, own } = categoryNames(finance, ledger);
    if (bank.includes(name) || own.includes(name)) {
      throw new HttpError(409, "That category already exists", "CONFLICT");
    }
    ledger.categories.push(name);
    res.status(201).json({ name, custom: true, transactionCount: 0, ruleCount: 0 });
  });

  router.delete("/categories", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const name = requireName(bodyOf(req.body).name, "name");
    if (!categoryNames(finance, ledger).own.includes(name)) {
      throw new HttpError(404, "No such category of yours", "NOT_FOUND");
    }
    ledger.categories = ledger.categories.filter((candidate) => candidate !== name);
    ledger.rules = ledger.rules.filter((rule) => rule.category !== name);
    for (const tx of finance.transactions) {
      if (tx.userCategory === name) tx.userCategory = null;
      for (const part of tx.splits) if (part.category === name) part.category = null;
    }
    res.status(204).end();
  });

  router.get("/rules", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    res.json(ledger.rules.map((rule) => ({ ...rule, matchCount: matchCount(finance, rule) })));
  });

  router.get("/merchants", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    /** @type {Map<string, { merchantKey: string, label: string, transactionCount: number }>} */
    const merchants = new Map();
    for (const tx of /** @type {Tx[]} */ (finance.transactions)) {
      if (tx.hidden || !tx.merchantKey || ruleFor(ledger, tx.merchantKey)) continue;
      const known = merchants.get(tx.merchantKey);
      if (known) known.transactionCount += 1;
      else {
        merchants.set(tx.merchantKey, {
          merchantKey: tx.merchantKey,
          label: tx.merchantName ?? tx.name,
          transactionCount: 1,
        });
      }
    }
    res.json([...merchants.values()].sort((a, b) => a.label.localeCompare(b.label)));
  });

  router.post("/rules", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const body = bodyOf(req.body);
    const merchantKey = requireName(body.merchantKey, "merchantKey");
    const label = requireName(body.label, "label");
    const category = requireName(body.category, "category");
    if (ruleFor(ledger, merchantKey)) {
      throw new HttpError(409, "That merchant already has a rule", "CONFLICT");
    }
    const rule = { id: nextId(ledger, "rule"), merchantKey, label, category };
    ledger.rules.push(rule);
    res.status(201).json({ ...rule, matchCount: matchCount(finance, rule) });
  });

  router.patch("/rules/:id", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const rule = ledger.rules.find((candidate) => candidate.id === req.params.id);
    if (!rule) throw new HttpError(404, "No such rule", "NOT_FOUND");
    rule.category = requireName(bodyOf(req.body).category, "category");
    res.json({ ...rule, matchCount: matchCount(finance, rule) });
  });

  router.delete("/rules/:id", (req, res) => {
    const { ledger } = ledgerFor(req);
    const index = ledger.rules.findIndex((candidate) => candidate.id === req.params.id);
    if (index < 0) throw new HttpError(404, "No such rule", "NOT_FOUND");
    ledger.rules.splice(index, 1);
    res.status(204).end();
  });

  return router;
}

/* ---------- the export, under /api/reports ---------- */

/** One CSV cell, quoted when it holds a separator, a quote or a line break (RFC 4180). @param {string} value */
export function csvCell(value) {
  return /[",\r\n]/.test(value) ? `"${value.replaceAll('"', '""')}"` : value;
}

const csvHeader = [
  "Date",
  "Merchant",
  "Description",
  "Account",
  "Institution",
  "Category",
  "Amount",
  "Pending",
  "Note",
];

/** @param {number} cents */
function decimal(cents) {
  const sign = cents < 0 ? "-" : "";
  const abs = Math.abs(cents);
  return `${sign}${Math.floor(abs / 100)}.${String(abs % 100).padStart(2, "0")}`;
}

/** @param {ReturnType<typeof rowAnswer>} row */
function csvLine(row) {
  return [
    row.date,
    row.merchantName ?? "",
    row.name,
    row.accountMask ? `${row.accountName} ${row.accountMask}` : row.accountName,
    row.institutionName,
    row.splits.length ? "Split" : (row.category ?? ""),
    decimal(row.amountCents),
    row.pending ? "yes" : "no",
    row.note ?? "",
  ]
    .map(csvCell)
    .join(",");
}

const chunkRows = 500;

export function reportsRouter() {
  const router = Router();
  router.get("/transactions/export", (req, res) => {
    const { finance, ledger } = ledgerFor(req);
    const format = req.query.format;
    if (format !== "csv" && format !== "json") {
      throw new HttpError(400, "format must be csv or json", "VALIDATION_ERROR");
    }
    const rows = filteredRows(finance, ledger, req.query);
    res.status(200);
    res.type(format === "csv" ? "text/csv; charset=utf-8" : "application/json; charset=utf-8");
    // Written in chunks, as a long export streams.
    if (format === "csv") {
      res.write(`${csvHeader.join(",")}\r\n`);
      for (let i = 0; i < rows.length; i += chunkRows) {
        res.write(
          rows
            .slice(i, i + chunkRows)
            .map((row) => `${csvLine(row)}\r\n`)
            .join(""),
        );
      }
    } else {
      res.write("[");
      for (let i = 0; i < rows.length; i += chunkRows) {
        const chunk = rows.slice(i, i + chunkRows).map((row) => JSON.stringify(row));
        res.write((i > 0 ? "," : "") + chunk.join(","));
      }
      res.write("]");
    }
    res.end();
  });
  return router;
}

/* ---------- test hooks ---------- */

const generatedMerchants = [
  "Whole Foods Market",
  "Chipotle",
  "Shell",
  "Amazon",
  "Target",
  "Starbucks",
  "Uber",
  "REI",
];
const generatedCategories = [
  "FOOD_AND_DRINK",
  "FOOD_AND_DRINK",
  "TRANSPORTATION",
  "GENERAL_MERCHANDISE",
  "GENERAL_MERCHANDISE",
  "FOOD_AND_DRINK",
  "TRANSPORTATION",
  "GENERAL_MERCHANDISE",
];

export function transactionsTestRouter() {
  const router = Router();
  // Adds `count` generated card purchases spread over the last three years (the benchmark's load).
  router.post("/transactions/generate", (req, res) => {
    const finance = financeOf(seededHouseholdId);
    ledgerOf(finance);
    const count = Math.min(Math.max(0, Math.floor(Number(bodyOf(req.body).count) || 0)), 100_000);
    const today = localDate(new Date());
    for (let i = 0; i < count; i += 1) {
      const n = i % generatedMerchants.length;
      const merchant = generatedMerchants[n] ?? "Amazon";
      finance.transactions.push(
        storedTransaction({
          id: `gen-${i + 1}`,
          accountId: i % 3 === 0 ? seedIds.blueCash : seedIds.sapphire,
          date: shiftDate(today, -((i * 7919) % 1095)),
          name: merchant.toUpperCase(),
          merchantName: merchant,
          amountCents: -(500 + ((i * 3301) % 20_000)),
          category: generatedCategories[n] ?? null,
          merchantKey: keyOf(merchant),
        }),
      );
    }
    res.json({ count: finance.transactions.length });
  });
  return router;
}

/**
 * The visible spending rows of a date range (transfers left out) with their categories as the
 * list shows them, and every category name; the budgets read these.
 * @param {Finance} finance @param {string} from @param {string} to
 */
export function spendingView(finance, from, to) {
  const ledger = ledgerOf(finance);
  const { bank, own } = categoryNames(finance, ledger);
  const rows = filteredRows(finance, ledger, { from, to }).filter((row) => !isTransfer(row));
  return { rows, categories: [...own, ...bank] };
}
