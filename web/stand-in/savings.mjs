// Savings goals filled in order from a pool of accounts the household picks, as the interface's
// savings calculation does it: the waterfall, the pool's 90-day trend, each goal's required
// monthly amount, projected date and on-track flag. Pool history is the accounts' balances
// walked back through their transactions. State hangs off the household's money.
import { randomUUID } from "node:crypto";
import { Router } from "express";
import { standInToday } from "./clock.mjs";
import { financeOf, seedIds, shiftDate } from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";

/** @typedef {import("./finance.mjs").Finance} Finance */
/** @typedef {{ id: string, name: string, targetCents: number, targetDate: string | null }} StoredGoal */
/** @typedef {{ goals: StoredGoal[], pool: string[] }} Savings */

const maxAmountCents = 100_000_000_000;
const nameMax = 60;
const daysPerMonth = 30.4375;
const historyWindowDays = 90;
const minimumTrendPoints = 30;
const datePattern = /^\d{4}-\d{2}-\d{2}$/;
const day = 86_400_000;

/** @type {WeakMap<Finance, Savings>} */
const savingsByFinance = new WeakMap();

/** @param {string} date @param {number} months */
function monthsAhead(date, months) {
  const [year, month, dayOfMonth] = date.split("-").map(Number);
  const last = new Date(Date.UTC(year, month - 1 + months + 1, 0)).getUTCDate();
  return new Date(Date.UTC(year, month - 1 + months, Math.min(dayOfMonth, last)))
    .toISOString()
    .slice(0, 10);
}

/** @param {string} from @param {string} to */
function daysBetween(from, to) {
  return Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / day);
}

/** @param {Finance} finance */
function savingsOf(finance) {
  let savings = savingsByFinance.get(finance);
  if (!savings) {
    savings = { goals: [], pool: [] };
    savingsByFinance.set(finance, savings);
    if (finance.items.some((item) => item.id === seedIds.chase)) {
      const today = standInToday();
      savings.pool = [seedIds.savings, seedIds.allySavings];
      savings.goals = [
        { id: "goal-emergency", name: "Emergency fund", targetCents: 2_500_000, targetDate: null },
        {
          id: "goal-japan",
          name: "Japan trip",
          targetCents: 800_000,
          targetDate: monthsAhead(today, 10),
        },
        {
          id: "goal/roof #2",
          name: "New roof",
          targetCents: 1_500_000,
          targetDate: monthsAhead(today, 24),
        },
        { id: "goal-kitchen", name: "Kitchen refresh", targetCents: 600_000, targetDate: null },
      ];
    }
  }
  return savings;
}

/** The bank's cash accounts, the ones a pool can draw from. @param {Finance} finance */
function cashAccounts(finance) {
  return finance.items.flatMap((item) =>
    item.accounts.filter((account) => account.type === "depository"),
  );
}

/** Daily pool totals over the last 90 days, walked back from today's balances. @param {Finance} finance @param {string[]} pool @param {string} today */
function poolSeries(finance, pool, today) {
  const accounts = cashAccounts(finance).filter((account) => pool.includes(account.id));
  if (accounts.length === 0 || accounts.length !== pool.length) return [];
  let total = accounts.reduce((sum, account) => sum + (account.currentCents ?? 0), 0);
  /** @type {Map<string, number>} */
  const byDate = new Map();
  for (const tx of finance.transactions) {
    if (!pool.includes(tx.accountId) || tx.date > today) continue;
    byDate.set(tx.date, (byDate.get(tx.date) ?? 0) + tx.amountCents);
  }
  const series = [];
  for (let i = 0; i <= historyWindowDays; i += 1) {
    const date = shiftDate(today, -i);
    series.unshift({ date, totalCents: total });
    total -= byDate.get(date) ?? 0;
  }
  return series;
}

/** @param {{ date: string, totalCents: number }[]} series */
function trendSlope(series) {
  if (series.length < minimumTrendPoints) return null;
  const xs = series.map((point) => daysBetween(series[0].date, point.date));
  const n = series.length;
  const xMean = xs.reduce((a, b) => a + b, 0) / n;
  const yMean = series.reduce((a, p) => a + p.totalCents, 0) / n;
  let numerator = 0;
  let divisor = 0;
  for (let i = 0; i < n; i += 1) {
    numerator += (xs[i] - xMean) * (series[i].totalCents - yMean);
    divisor += (xs[i] - xMean) ** 2;
  }
  return divisor === 0 ? null : numerator / divisor;
}

/** The whole state the interface shows. @param {Finance} finance */
export function savingsStateOf(finance) {
  const today = standInToday();
  const savings = savingsOf(finance);
  const accounts = cashAccounts(finance);
  const poolCents = accounts
    .filter((account) => savings.pool.includes(account.id))
    .reduce((sum, account) => sum + (account.currentCents ?? 0), 0);
  const series = poolSeries(finance, savings.pool, today);
  const trend = trendSlope(series);
  let left = Math.max(poolCents, 0);
  let running = 0;
  const goals = savings.goals.map((goal, position) => {
    const allocatedCents = Math.min(left, goal.targetCents);
    left -= allocatedCents;
    running += goal.targetCents;
    const remainingCents = goal.targetCents - allocatedCents;
    const complete = remainingCents === 0;
    let projectedDate = null;
    if (poolCents >= running) projectedDate = today;
    else if (trend !== null && trend > 0) {
      const days = Math.ceil((running - poolCents) / trend);
      if (days <= 36_525) projectedDate = shiftDate(today, days);
    }
    let requiredMonthlyCents = null;
    if (goal.targetDate !== null) {
      const days = daysBetween(today, goal.targetDate);
      requiredMonthlyCents =
        days <= 0 ? remainingCents : Math.ceil(remainingCents / (days / daysPerMonth));
    }
    const onTrack =
      goal.targetDate === null
        ? null
        : complete
          ? true
          : projectedDate === null
            ? null
            : projectedDate <= goal.targetDate;
    return {
      ...goal,
      position,
      allocatedCents,
      remainingCents,
      complete,
      requiredMonthlyCents,
      projectedDate,
      onTrack,
    };
  });
  const allocatedCents = goals.reduce((sum, goal) => sum + goal.allocatedCents, 0);
  return {
    today,
    poolCents,
    accounts: accounts.map((account) => ({
      id: account.id,
      name: account.name,
      mask: account.mask,
      subtype: account.subtype,
      currentCents: account.currentCents ?? 0,
      inPool: savings.pool.includes(account.id),
    })),
    goals,
    allocatedCents,
    unallocatedCents: Math.max(poolCents, 0) - allocatedCents,
    observedMonthlyCents: trend === null ? null : Math.floor(trend * daysPerMonth + 0.5),
    historyDays: series.length,
  };
}

/** @param {import("express").Request} req */
function financeFor(req) {
  const membership = requireMembership(req);
  return financeOf(membership.household.householdId);
}

/** @param {unknown} body @returns {Omit<StoredGoal, "id">} */
function goalBody(body) {
  const { name, targetCents, targetDate } =
    body && typeof body === "object" ? /** @type {Record<string, unknown>} */ (body) : {};
  if (typeof name !== "string" || name.trim() === "" || name.trim().length > nameMax) {
    throw new HttpError(400, "name must be 1 to 60 characters", "VALIDATION_ERROR");
  }
  if (
    typeof targetCents !== "number" ||
    !Number.isInteger(targetCents) ||
    targetCents < 1 ||
    targetCents > maxAmountCents
  ) {
    throw new HttpError(
      400,
      "targetCents must be a whole number of cents from 1 to 100,000,000,000",
      "VALIDATION_ERROR",
    );
  }
  if (targetDate !== null && !(typeof targetDate === "string" && datePattern.test(targetDate))) {
    throw new HttpError(400, "targetDate must be a date or null", "VALIDATION_ERROR");
  }
  return { name: name.trim(), targetCents, targetDate };
}

/** @param {Savings} savings @param {string} id */
function goalById(savings, id) {
  const goal = savings.goals.find((candidate) => candidate.id === id);
  if (!goal) throw new HttpError(404, "No such goal", "NOT_FOUND");
  return goal;
}

export function savingsRouter() {
  const router = Router();
  router.get("/savings", (req, res) => {
    res.json(savingsStateOf(financeFor(req)));
  });
  router.post("/savings/goals", (req, res) => {
    const finance = financeFor(req);
    savingsOf(finance).goals.push({ id: randomUUID(), ...goalBody(req.body) });
    res.json(savingsStateOf(finance));
  });
  router.put("/savings/goals/order", (req, res) => {
    const finance = financeFor(req);
    const savings = savingsOf(finance);
    const ids = req.body?.ids;
    const known = new Set(savings.goals.map((goal) => goal.id));
    if (
      !Array.isArray(ids) ||
      ids.length !== known.size ||
      new Set(ids).size !== ids.length ||
      !ids.every((id) => known.has(id))
    ) {
      throw new HttpError(400, "ids must name every goal once", "VALIDATION_ERROR");
    }
    savings.goals = ids.map((id) => goalById(savings, id));
    res.json(savingsStateOf(finance));
  });
  router.patch("/savings/goals/:id", (req, res) => {
    const finance = financeFor(req);
    Object.assign(goalById(savingsOf(finance), req.params.id), goalBody(req.body));
    res.json(savingsStateOf(finance));
  });
  router.delete("/savings/goals/:id", (req, res) => {
    const finance = financeFor(req);
    const savings = savingsOf(finance);
    const goal = goalById(savings, req.params.id);
    savings.goals = savings.goals.filter((candidate) => candidate !== goal);
    res.json(savingsStateOf(finance));
  });
  router.put("/savings/pool", (req, res) => {
    const finance = financeFor(req);
    const ids = req.body?.accountIds;
    const known = new Set(cashAccounts(finance).map((account) => account.id));
    if (
      !Array.isArray(ids) ||
      new Set(ids).size !== ids.length ||
      !ids.every((id) => known.has(id))
    ) {
      throw new HttpError(
        400,
        "accountIds must name the household's cash accounts once each",
        "VALIDATION_ERROR",
      );
    }
    savingsOf(finance).pool = [...ids];
    res.json(savingsStateOf(finance));
  });
  return router;
}
