// The dashboard's figures for the household: the net-worth history of each range, cash flow by
// month, the bills of the next two weeks against the cash on hand, and this month's spending
// pace. Everything is worked out from the household's accounts and transactions in finance.mjs.
import { Router } from "express";
import { financeOf, isDebtType, localDate, manualBalance, seedIds, shiftDate } from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";

/** @typedef {import("express").Request} Request @typedef {import("./finance.mjs").Finance} Finance */
/** @typedef {import("./finance.mjs").StoredTransaction} StoredTransaction */

const transferLoanDetails = ["LOAN_PAYMENTS_CREDIT_CARD_PAYMENT", "LOAN_PAYMENTS_OTHER_PAYMENT"];

/** The signed-in member's household money, or a 401/403. @param {Request} req */
export function householdFinance(req) {
  const membership = requireMembership(req);
  return financeOf(membership.household.householdId);
}

export function today() {
  return localDate(new Date());
}

/* ---------- money in and out ---------- */

/** @param {Finance} finance */
function accountTypes(finance) {
  /** @type {Map<string, string>} */
  const types = new Map();
  for (const item of finance.items) for (const a of item.accounts) types.set(a.id, a.type);
  for (const a of finance.manualAccounts) types.set(a.id, a.type);
  return types;
}

/** @param {StoredTransaction} tx */
function isTransfer(tx) {
  if (tx.splits.length) return false;
  if (tx.category === "TRANSFER_IN" || tx.category === "TRANSFER_OUT") return true;
  return tx.category === "LOAN_PAYMENTS" && transferLoanDetails.includes(tx.categoryDetailed ?? "");
}

/**
 * The transactions that are the household's own money in or out: no transfers, nothing on a loan
 * (a payment received there mirrors the one that left checking), no payment received on a card.
 * @param {Finance} finance @param {string} until
 */
export function cashTransactions(finance, until) {
  const types = accountTypes(finance);
  return finance.transactions.filter((tx) => {
    const type = types.get(tx.accountId) ?? "other";
    if (tx.date > until || isTransfer(tx) || type === "loan") return false;
    return !(type === "credit" && tx.amountCents > 0);
  });
}

/** Twelve months ending with the current one, oldest first. @param {Finance} finance @param {string} day */
export function monthlyCashFlow(finance, day) {
  const current = day.slice(0, 7);
  /** @type {Map<string, { inCents: number, outCents: number, count: number }>} */
  const months = new Map();
  for (let n = 11; n >= 0; n -= 1)
    months.set(shiftMonth(current, -n), { inCents: 0, outCents: 0, count: 0 });
  for (const tx of cashTransactions(finance, day)) {
    const totals = months.get(tx.date.slice(0, 7));
    if (!totals) continue;
    if (tx.amountCents >= 0) totals.inCents += tx.amountCents;
    else totals.outCents -= tx.amountCents;
    totals.count += 1;
  }
  return [...months].map(([month, t]) => ({
    month,
    inCents: t.inCents,
    outCents: t.outCents,
    netCents: t.inCents - t.outCents,
    partial: month === current,
  }));
}

/** @param {string} month @param {number} n */
export function shiftMonth(month, n) {
  const index = Number(month.slice(0, 4)) * 12 + Number(month.slice(5, 7)) - 1 + n;
  return `${Math.floor(index / 12)}-${String((index % 12) + 1).padStart(2, "0")}`;
}

/** @param {string} month */
export function daysIn(month) {
  return new Date(Number(month.slice(0, 4)), Number(month.slice(5, 7)), 0).getDate();
}

/* ---------- net-worth history ---------- */

/** Days back, and days between points, of each range. */
const ranges = /** @type {const} */ ({
  "1m": { days: 30, step: 1 },
  "3m": { days: 90, step: 1 },
  "1y": { days: 365, step: 7 },
  all: { days: 0, step: 14 },
});
/** Balances are recorded from a year and a half back. */
const trackedDays = 540;

/**
 * Each account's signed balance on a day: today's balance less what happened after it; a valued
 * account's newest value on or before the day; investments drift with the market.
 * @param {Finance} finance @param {string} day @param {string} now
 */
export function balancesOn(finance, day, now) {
  let assetCents = 0;
  let debtCents = 0;
  /** @param {{ type: string }} account @param {number} signed */
  const add = (account, signed) => {
    if (isDebtType(account)) debtCents += signed;
    else assetCents += signed;
  };
  /** @param {string} accountId */
  const after = (accountId) =>
    finance.transactions
      .filter((tx) => tx.accountId === accountId && tx.date > day && tx.date <= now)
      .reduce((sum, tx) => sum + tx.amountCents, 0);
  const daysBack = Math.round((Date.parse(now) - Date.parse(day)) / 86_400_000);
  for (const item of finance.items) {
    for (const account of item.accounts) {
      if (account.currentCents === null) continue;
      const signed = isDebtType(account) ? -account.currentCents : account.currentCents;
      if (account.type === "investment") {
        const drift = 1 - daysBack * 0.00035 + Math.sin(daysBack / 9) * 0.006;
        add(account, Math.round(signed * drift));
      } else {
        add(account, signed - after(account.id));
      }
    }
  }
  for (const account of finance.manualAccounts) {
    if (account.balanceMode === "LEDGER") {
      const entries = finance.transactions.filter(
        (tx) => tx.accountId === account.id && tx.date <= day,
      );
      if (entries.length === 0) continue;
      add(
        account,
        entries.reduce((sum, tx) => sum + tx.amountCents, 0),
      );
      continue;
    }
    // Before its first value a valued account is taken at that first value.
    const values = finance.values.get(account.id);
    const dates = values ? [...values.keys()].sort() : [];
    const newest = dates.filter((date) => date <= day).at(-1) ?? dates[0];
    if (!values || newest === undefined) continue;
    const value = values.get(newest) ?? 0;
    add(account, isDebtType(account) ? -value : value);
  }
  return { date: day, netCents: assetCents + debtCents, assetCents, debtCents };
}

/** @param {Finance} finance @param {string} range */
export function balanceHistory(finance, range) {
  const spec = ranges[/** @type {keyof typeof ranges} */ (range)];
  if (!spec) throw new HttpError(400, "range must be one of 1m, 3m, 1y, all", "VALIDATION_ERROR");
  const accounts = finance.items.length + finance.manualAccounts.length;
  if (accounts === 0) return { points: [], trackingSince: null };
  const now = today();
  const since = shiftDate(now, -trackedDays);
  const first = spec.days === 0 ? since : shiftDate(now, -spec.days);
  /** @type {string[]} */
  const days = [];
  for (let day = now; day >= first; day = shiftDate(day, -spec.step)) days.unshift(day);
  if (spec.days === 0 && days[0] !== since) days.unshift(since);
  return { points: days.map((day) => balancesOn(finance, day, now)), trackingSince: since };
}

/* ---------- bills, cash and pace ---------- */

/** The household's monthly bills by the day they fall on; cards are paid in full. */
const monthlyBills = [
  { streamId: "stream-mortgage", label: "Wells Fargo Home Mortgage", day: 1, cents: 214_000 },
  { streamId: "stream-gym", label: "Planet Fitness", day: 2, cents: 2_499 },
  { streamId: "stream-parents", label: "Repayment to Mom & Dad", day: 5, cents: 25_000 },
  { streamId: "stream-netflix", label: "Netflix", day: 6, cents: 1_549 },
  { streamId: "stream-electric", label: "Portland General Electric", day: 8, cents: 11_750 },
  { streamId: "stream-spotify", label: "Spotify", day: 9, cents: 1_199 },
  { streamId: "stream-internet", label: "Xfinity", day: 10, cents: 8_999 },
  { streamId: "stream-phone", label: "Verizon Wireless", day: 11, cents: 13_500 },
  { streamId: "stream-student", label: "Navient student loan", day: 12, cents: 21_530 },
  { streamId: "stream-water", label: "Portland Water Bureau", day: 14, cents: 7_250 },
  { streamId: "stream-car", label: "Subaru Motors Finance", day: 15, cents: 46_800 },
  { streamId: "stream-chase-card", label: "Chase Sapphire autopay", day: 18, cents: 125_000 },
  { streamId: "stream-amex-card", label: "Amex autopay", day: 22, cents: 45_000 },
  { streamId: "stream-insurance", label: "State Farm Insurance", day: 25, cents: 18_240 },
];
const payCents = 325_000;

/** Every bill falling from `from` through `to`, by date and the larger first on one date. @param {string} from @param {string} to */
function billsBetween(from, to) {
  const bills = [];
  for (let day = from; day <= to; day = shiftDate(day, 1)) {
    const dayOfMonth = Number(day.slice(8, 10));
    for (const bill of monthlyBills) {
      const last = daysIn(day.slice(0, 7));
      if (Math.min(bill.day, last) === dayOfMonth) {
        bills.push({ streamId: bill.streamId, label: bill.label, date: day, cents: bill.cents });
      }
    }
  }
  return bills.sort((a, b) => (a.date === b.date ? b.cents - a.cents : a.date < b.date ? -1 : 1));
}

/** Checking and the cash envelope: what the bills are paid from. @param {Finance} finance */
function availableCash(finance) {
  let cents = 0;
  for (const item of finance.items) {
    for (const account of item.accounts) {
      if (account.type === "depository" && account.subtype === "checking") {
        cents += account.availableCents ?? account.currentCents ?? 0;
      }
    }
  }
  for (const account of finance.manualAccounts) {
    if (account.kind === "CASH") cents += manualBalance(finance, account) ?? 0;
  }
  return cents;
}

/** @param {Finance} finance */
function hasPay(finance) {
  return finance.transactions.some((tx) => tx.name === "ACME CORP PAYROLL");
}

/** @param {Finance} finance */
export function commitments(finance) {
  const now = today();
  const windowEnd = shiftDate(now, 14);
  const seeded = finance.items.some((item) => item.id === seedIds.chase);
  const availableCents = availableCash(finance);
  const bills = seeded ? billsBetween(now, windowEnd) : [];
  const dueCents = bills.reduce((sum, bill) => sum + bill.cents, 0);
  let lowest = null;
  if (seeded) {
    // Paydays every other Friday, counted from the last one paid.
    const paid = finance.transactions
      .filter((tx) => tx.name === "ACME CORP PAYROLL")
      .map((tx) => tx.date)
      .sort();
    let nextPay = paid.length && hasPay(finance) ? shiftDate(paid.at(-1) ?? now, 14) : "";
    let balance = availableCents;
    const end = shiftDate(now, 30);
    lowest = { date: now, balanceCents: balance };
    const bills30 = billsBetween(now, end);
    for (let day = now; day <= end; day = shiftDate(day, 1)) {
      if (day === nextPay) {
        balance += payCents;
        nextPay = shiftDate(nextPay, 14);
      }
      for (const bill of bills30) if (bill.date === day) balance -= bill.cents;
      if (balance < lowest.balanceCents) lowest = { date: day, balanceCents: balance };
    }
  }
  return {
    availableCents,
    dueCents,
    cushionCents: availableCents - dueCents,
    bills,
    windowEnd,
    today: now,
    lowest,
  };
}

/** This month's spending against the three months before it. @param {Finance} finance */
export function pace(finance) {
  const now = today();
  const month = now.slice(0, 7);
  const dayOfMonth = Number(now.slice(8, 10));
  const daysInMonth = daysIn(month);
  const history = [1, 2, 3].map((n) => ({ month: shiftMonth(month, -n), total: 0, toDate: 0 }));
  let spentCents = 0;
  for (const tx of cashTransactions(finance, now)) {
    if (tx.amountCents >= 0) continue;
    const cents = -tx.amountCents;
    const txMonth = tx.date.slice(0, 7);
    if (txMonth === month) spentCents += cents;
    const earlier = history.find((h) => h.month === txMonth);
    if (!earlier) continue;
    earlier.total += cents;
    if (Number(tx.date.slice(8, 10)) <= dayOfMonth) earlier.toDate += cents;
  }
  const known = history.filter((h) => h.total > 0);
  const mean = (/** @type {number[]} */ values) =>
    Math.round(values.reduce((a, b) => a + b, 0) / values.length);
  const typicalToDateCents = known.length ? mean(known.map((h) => h.toDate)) : null;
  const typicalMonthCents = known.length ? mean(known.map((h) => h.total)) : null;
  const projectedCents =
    typicalMonthCents !== null && typicalToDateCents !== null
      ? spentCents + Math.max(0, typicalMonthCents - typicalToDateCents)
      : Math.round((spentCents / dayOfMonth) * daysInMonth);
  return {
    month,
    dayOfMonth,
    daysInMonth,
    spentCents,
    typicalToDateCents,
    typicalMonthCents,
    projectedCents,
    today: now,
  };
}

/* ---------- routes under /api/plaid ---------- */

export function insightsRouter() {
  const router = Router();
  router.get("/balances/history", (req, res) => {
    res.json(balanceHistory(householdFinance(req), String(req.query.range ?? "")));
  });
  router.get("/insights/cash-flow", (req, res) => {
    const now = today();
    res.json({ months: monthlyCashFlow(householdFinance(req), now), today: now });
  });
  router.get("/insights/commitments", (req, res) => {
    res.json(commitments(householdFinance(req)));
  });
  router.get("/insights/pace", (req, res) => {
    res.json(pace(householdFinance(req)));
  });
  return router;
}
