// The debts overview, the payoff plan and the terms of each debt. Debts come from the
// household's debt accounts (finance.mjs) unless a test replaced them; the figures are computed
// by the interface's own planning module, bundled once on first use, so both always agree.
import { Router } from "express";
import { standInToday } from "./clock.mjs";
import { debtAccounts, financeOf, isDebtType, manualAccountById } from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";

/**
 * @typedef {"AVALANCHE" | "SNOWBALL" | "CUSTOM"} Strategy
 * @typedef {{ strategy: Strategy, extraCents: number, order: string[], minimumOnly: string[] }} Plan
 * @typedef {import("./finance.mjs").Liability} Liability
 * @typedef {Record<string, unknown> & { accountId: string, origin: "PLAID" | "MANUAL", kind: string }} DebtInput
 */

const strategies = ["AVALANCHE", "SNOWBALL", "CUSTOM"];
const debtKinds = ["CREDIT", "MORTGAGE", "STUDENT", "AUTO", "LOAN"];
const maxExtraCents = 100_000_000;
const maxAprBps = 1_000_000;
const maxAmountCents = 100_000_000_000;

/** @type {Map<string, Plan>} household id -> its stored plan */
const plans = new Map();
/** @type {Map<string, DebtInput[]>} household id -> debts a test put in place of its accounts */
const replaced = new Map();

export function resetDebts() {
  plans.clear();
  replaced.clear();
  // A saved plan with a little extra, so the page opens on a plan rather than the defaults.
  plans.set("h-hill", { strategy: "AVALANCHE", extraCents: 20_000, order: [], minimumOnly: [] });
}
resetDebts();

/** @type {Promise<{ buildDebtsOverview: (debts: unknown[], today: string, plan: unknown) => unknown }> | undefined} */
let planning;

function planningModule() {
  planning ??= (async () => {
    const { build } = await import("vite");
    const result = await build({
      configFile: false,
      logLevel: "silent",
      root: new URL("..", import.meta.url).pathname,
      build: {
        write: false,
        minify: false,
        emptyOutDir: false,
        lib: { entry: "src/planning/debtsOverview.ts", formats: ["es"], fileName: "debts" },
      },
    });
    const output = Array.isArray(result) ? result[0] : result;
    if (!output || !("output" in output)) throw new Error("the planning module did not build");
    const code = output.output[0].code;
    return import(`data:text/javascript;base64,${Buffer.from(code).toString("base64")}`);
  })();
  return planning;
}

/** @param {import("express").Request} req */
function householdOf(req) {
  const membership = requireMembership(req);
  return { householdId: membership.household.householdId, role: membership.role };
}

/** @param {string} householdId */
function planOf(householdId) {
  return (
    plans.get(householdId) ?? { strategy: "AVALANCHE", extraCents: 0, order: [], minimumOnly: [] }
  );
}

/** The household's debts before the computed figures. @param {string} householdId @param {boolean} editable */
function debtInputs(householdId, editable) {
  const plan = planOf(householdId);
  const own = replaced.get(householdId);
  const now = standInToday();
  const base = own
    ? own
    : debtAccounts(financeOf(householdId)).map((account) => {
        const terms = account.liability;
        const nextDueDate = terms?.nextDueDate ?? null;
        return {
          accountId: account.accountId,
          name: account.name,
          mask: account.mask,
          subtype: account.subtype,
          origin: account.origin,
          kind: terms?.kind ?? (account.type === "credit" ? "CREDIT" : "LOAN"),
          balanceCents: account.balanceCents ?? 0,
          aprs: terms?.aprs ?? [],
          interestRateBps: terms?.interestRateBps ?? null,
          minimumPaymentCents: terms?.minimumPaymentCents ?? null,
          nextDueDate,
          isOverdue: nextDueDate !== null && nextDueDate < now,
          lastPaymentCents: terms?.lastPaymentCents ?? null,
          lastPaymentDate: terms?.lastPaymentDate ?? null,
          originationPrincipalCents: terms?.originationPrincipalCents ?? null,
          expectedPayoffDate: terms?.expectedPayoffDate ?? null,
        };
      });
  return base.map((debt) => {
    const position = plan.order.indexOf(debt.accountId);
    return {
      ...debt,
      editable,
      payoffPosition: position === -1 ? null : position,
      minimumOnly: plan.minimumOnly.includes(debt.accountId),
    };
  });
}

/** @param {string} householdId @param {string} role */
async function overviewOf(householdId, role) {
  const { buildDebtsOverview } = await planningModule();
  const plan = planOf(householdId);
  return buildDebtsOverview(debtInputs(householdId, role !== "VIEWER"), standInToday(), plan);
}

const isInteger = (/** @type {unknown} */ v, /** @type {number} */ max) =>
  typeof v === "number" && Number.isInteger(v) && v >= 0 && v <= max;
const isDate = (/** @type {unknown} */ v) =>
  typeof v === "string" && /^\d{4}-\d{2}-\d{2}$/.test(v) && !Number.isNaN(Date.parse(v));

/** The terms a body sets, or a 400. Absent keys leave a term as it was. @param {unknown} body */
function readLiability(body) {
  if (!body || typeof body !== "object" || Array.isArray(body)) {
    throw new HttpError(400, "The debt terms are not valid.", "VALIDATION_ERROR");
  }
  const terms = /** @type {Record<string, unknown>} */ (body);
  /** @type {[string, (v: unknown) => boolean][]} */
  const checks = [
    ["interestRateBps", (v) => isInteger(v, maxAprBps)],
    ["minimumPaymentCents", (v) => isInteger(v, maxAmountCents)],
    ["nextDueDate", isDate],
    ["originationPrincipalCents", (v) => isInteger(v, maxAmountCents)],
    ["expectedPayoffDate", isDate],
  ];
  if (!debtKinds.includes(String(terms.kind))) {
    throw new HttpError(400, "kind must be one of the debt kinds.", "VALIDATION_ERROR");
  }
  /** @type {Record<string, unknown>} */
  const patch = { kind: terms.kind };
  for (const [key, valid] of checks) {
    if (!(key in terms)) continue;
    const value = terms[key];
    if (value !== null && !valid(value)) {
      throw new HttpError(400, `${key} is not valid.`, "VALIDATION_ERROR");
    }
    patch[key] = value;
  }
  return patch;
}

/** Applies new terms to a debt of the household, or a 404. @param {string} householdId @param {string} accountId @param {Record<string, unknown>} patch @param {"PLAID" | "MANUAL"} origin */
function updateTerms(householdId, accountId, patch, origin) {
  const own = replaced.get(householdId);
  if (own) {
    const index = own.findIndex((d) => d.accountId === accountId && d.origin === origin);
    const current = own[index];
    if (!current) throw new HttpError(404, "No such debt.", "NOT_FOUND");
    own[index] = { ...current, ...patch };
    return;
  }
  const finance = financeOf(householdId);
  const account = debtAccounts(finance).find(
    (d) => d.accountId === accountId && d.origin === origin,
  );
  if (!account) throw new HttpError(404, "No such debt.", "NOT_FOUND");
  /** @type {Liability} */
  const current = account.liability ?? {
    kind: "LOAN",
    aprs: [],
    interestRateBps: null,
    minimumPaymentCents: null,
    nextDueDate: null,
    lastPaymentCents: null,
    lastPaymentDate: null,
    originationPrincipalCents: null,
    expectedPayoffDate: null,
  };
  finance.liabilities.set(accountId, /** @type {Liability} */ ({ ...current, ...patch }));
}

/** The plan a body asks for, or a 400. @param {unknown} body @param {Set<string>} ids */
function readPlan(body, ids) {
  const plan = /** @type {Record<string, unknown>} */ (
    body && typeof body === "object" ? body : {}
  );
  if (!strategies.includes(String(plan.strategy))) {
    throw new HttpError(400, "strategy must be AVALANCHE, SNOWBALL or CUSTOM.", "VALIDATION_ERROR");
  }
  if (!isInteger(plan.extraCents, maxExtraCents)) {
    throw new HttpError(
      400,
      "extraCents must be a whole number of cents from 0 to 100,000,000.",
      "VALIDATION_ERROR",
    );
  }
  /** @param {unknown} list @param {string} key */
  const idList = (list, key) => {
    if (!Array.isArray(list) || !list.every((id) => typeof id === "string" && ids.has(id))) {
      throw new HttpError(400, `${key} must list debts of this household.`, "VALIDATION_ERROR");
    }
    return [...new Set(/** @type {string[]} */ (list))];
  };
  return {
    strategy: /** @type {Strategy} */ (plan.strategy),
    extraCents: /** @type {number} */ (plan.extraCents),
    order: idList(plan.order, "order"),
    minimumOnly: idList(plan.minimumOnly, "minimumOnly"),
  };
}

export function debtsRouter() {
  const router = Router();
  router.get("/debts", async (req, res) => {
    const { householdId, role } = householdOf(req);
    res.json(await overviewOf(householdId, role));
  });
  router.put("/debts/plan", async (req, res) => {
    const { householdId, role } = householdOf(req);
    const ids = new Set(debtInputs(householdId, true).map((d) => d.accountId));
    plans.set(householdId, readPlan(req.body, ids));
    res.json(await overviewOf(householdId, role));
  });
  router.patch("/debts/:accountId/liability", (req, res) => {
    const { householdId } = householdOf(req);
    updateTerms(householdId, req.params.accountId, readLiability(req.body), "PLAID");
    res.status(204).end();
  });
  // The manual account's own changes (name, details) are answered elsewhere; only terms here.
  router.patch("/manual/accounts/:accountId", (req, res, next) => {
    if (!req.body || typeof req.body !== "object" || !("liability" in req.body)) {
      next();
      return;
    }
    const { householdId } = householdOf(req);
    const manual = manualAccountById(financeOf(householdId), req.params.accountId);
    if (!replaced.has(householdId) && (!manual || !isDebtType(manual))) {
      throw new HttpError(404, "No such debt.", "NOT_FOUND");
    }
    updateTerms(householdId, req.params.accountId, readLiability(req.body.liability), "MANUAL");
    res.status(204).end();
  });
  return router;
}

/** Test hooks: put debts in place of the owner's household accounts, and fix the service's day. */
export function debtsTestRouter() {
  const router = Router();
  router.post("/debts", (req, res) => {
    const debts = Array.isArray(req.body?.debts) ? req.body.debts : null;
    if (!debts) throw new HttpError(400, "debts is required");
    const householdId = String(req.body?.householdId ?? "h-hill");
    replaced.set(householdId, debts);
    if (req.body?.plan) plans.set(householdId, { order: [], minimumOnly: [], ...req.body.plan });
    res.status(204).end();
  });
  return router;
}
