// The household's monthly category limits and one month of spending against them. A limit
// holds from the month it was set until another is set; spending is the ledger's, as the
// transaction list shows it. State hangs off the household's money, so a reset resets it.
import { Router } from "express";
import { standInToday } from "./clock.mjs";
import { financeOf, seedIds } from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";
import { spendingView } from "./transactions.mjs";

/** @typedef {import("./finance.mjs").Finance} Finance */
/** @typedef {{ from: string, limitCents: number | null }} LimitChange */
/** @typedef {Map<string, LimitChange[]>} Limits category -> changes, oldest first */

const maxAmountCents = 100_000_000_000;
const monthPattern = /^\d{4}-(0[1-9]|1[0-2])$/;
const collator = new Intl.Collator("en-US");

/** @type {WeakMap<Finance, Limits>} */
const limitsByFinance = new WeakMap();

/** @param {string} month @param {number} n */
function addMonths(month, n) {
  const index = Number(month.slice(0, 4)) * 12 + Number(month.slice(5, 7)) - 1 + n;
  return `${String(Math.floor(index / 12)).padStart(4, "0")}-${String((index % 12) + 1).padStart(2, "0")}`;
}

/** @param {string} month */
function daysIn(month) {
  return new Date(Date.UTC(Number(month.slice(0, 4)), Number(month.slice(5, 7)), 0)).getUTCDate();
}

/** @param {Finance} finance */
function limitsOf(finance) {
  let limits = limitsByFinance.get(finance);
  if (!limits) {
    limits = new Map();
    limitsByFinance.set(finance, limits);
    if (finance.items.some((item) => item.id === seedIds.chase)) {
      const since = addMonths(standInToday().slice(0, 7), -12);
      // Loan payments run over from the first (the mortgage alone is more); entertainment runs
      // ahead of the day once the streaming bills are in.
      for (const [category, limitCents] of [
        ["LOAN_PAYMENTS", 200_000],
        ["FOOD_AND_DRINK", 40_000],
        ["ENTERTAINMENT", 6_000],
        ["TRANSPORTATION", 25_000],
        ["GENERAL_MERCHANDISE", 35_000],
        ["Coffee", 5_000],
      ]) {
        limits.set(String(category), [{ from: since, limitCents: Number(limitCents) }]);
      }
    }
  }
  return limits;
}

/** @param {LimitChange[]} changes @param {string} month */
function limitIn(changes, month) {
  let limit = null;
  for (const change of changes) if (change.from <= month) limit = change.limitCents;
  return limit;
}

/** @param {import("express").Request} req */
function financeFor(req) {
  const membership = requireMembership(req);
  return financeOf(membership.household.householdId);
}

/** One month of spending against the limits, as the interface's budget month reads it. @param {Finance} finance @param {string} month */
export function budgetMonthOf(finance, month) {
  const today = standInToday();
  const daysInMonth = daysIn(month);
  const { rows, categories } = spendingView(
    finance,
    `${month}-01`,
    `${month}-${String(daysInMonth).padStart(2, "0")}`,
  );
  /** @type {Map<string | null, number>} */
  const spending = new Map();
  for (const row of rows) {
    const parts = row.splits.length
      ? row.splits
      : [{ amountCents: row.amountCents, category: row.category }];
    for (const part of parts) {
      if (part.amountCents >= 0) continue;
      const category = part.category || null;
      spending.set(category, (spending.get(category) ?? 0) - part.amountCents);
    }
  }
  const budgeted = [];
  for (const [category, changes] of limitsOf(finance)) {
    const limitCents = limitIn(changes, month);
    if (limitCents === null) continue;
    const spentCents = spending.get(category) ?? 0;
    budgeted.push({
      category,
      limitCents,
      spentCents,
      remainingCents: limitCents - spentCents,
      over: spentCents > limitCents,
    });
  }
  const ratio = (/** @type {{ limitCents: number, spentCents: number }} */ line) =>
    line.limitCents === 0
      ? line.spentCents === 0
        ? 0
        : Number.POSITIVE_INFINITY
      : line.spentCents / line.limitCents;
  budgeted.sort((a, b) => ratio(b) - ratio(a) || collator.compare(a.category, b.category));
  const names = new Set(budgeted.map((line) => line.category));
  const unbudgeted = [...spending]
    .filter(([category]) => category === null || !names.has(category))
    .map(([category, spentCents]) => ({ category, spentCents }))
    .sort(
      (a, b) => b.spentCents - a.spentCents || collator.compare(a.category ?? "", b.category ?? ""),
    );
  const sum = (/** @type {number[]} */ values) => values.reduce((total, v) => total + v, 0);
  const budgetedSpentCents = sum(budgeted.map((line) => line.spentCents));
  const unbudgetedSpentCents = sum(unbudgeted.map((line) => line.spentCents));
  return {
    month,
    today,
    current: today.slice(0, 7) === month,
    dayOfMonth: Number(today.slice(8, 10)),
    daysInMonth,
    budgeted,
    unbudgeted,
    budgetedLimitCents: sum(budgeted.map((line) => line.limitCents)),
    budgetedSpentCents,
    unbudgetedSpentCents,
    totalSpentCents: budgetedSpentCents + unbudgetedSpentCents,
    categories,
  };
}

export function budgetsRouter() {
  const router = Router();

  router.get("/budgets", (req, res) => {
    const month = req.query.month;
    if (typeof month !== "string" || !monthPattern.test(month)) {
      throw new HttpError(400, "month must be YYYY-MM", "VALIDATION_ERROR");
    }
    res.json(budgetMonthOf(financeFor(req), month));
  });

  router.put("/budgets", (req, res) => {
    const finance = financeFor(req);
    const { category, month, limitCents } =
      req.body && typeof req.body === "object" ? req.body : {};
    if (typeof category !== "string" || category.trim() === "") {
      throw new HttpError(400, "category is required", "VALIDATION_ERROR");
    }
    if (typeof month !== "string" || !monthPattern.test(month)) {
      throw new HttpError(400, "month must be YYYY-MM", "VALIDATION_ERROR");
    }
    if (
      limitCents !== null &&
      !(Number.isInteger(limitCents) && limitCents >= 1 && limitCents <= maxAmountCents)
    ) {
      throw new HttpError(
        400,
        "limitCents must be a whole number of cents from 1 to 100,000,000,000, or null",
        "VALIDATION_ERROR",
      );
    }
    const limits = limitsOf(finance);
    const changes = (limits.get(category) ?? []).filter((change) => change.from !== month);
    changes.push({ from: month, limitCents });
    changes.sort((a, b) => (a.from < b.from ? -1 : 1));
    limits.set(category, changes);
    res.json(budgetMonthOf(finance, month));
  });

  return router;
}
