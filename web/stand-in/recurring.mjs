// Recurring streams and the 30-day balance forecast of the seeded household. Streams are read
// from the household's transactions where the seed has them (pay, bills, subscriptions) and
// filled out with a few the ledger does not show (a cancelled service, one gone quiet, a
// weekly box, a trial); the forecast predicts the cash accounts' days from those streams, the
// household's planned entries and its adjusted occurrences. State hangs off the household's
// money, so a reset of the money resets it.
import { Router } from "express";
import { standInToday } from "./clock.mjs";
import { bankAccountById, financeOf, seedIds, shiftDate } from "./finance.mjs";
import { requireMembership } from "./household.mjs";
import { HttpError } from "./http.mjs";

/** @typedef {import("./finance.mjs").Finance} Finance @typedef {import("./finance.mjs").StoredTransaction} StoredTransaction */
/** @typedef {"UNKNOWN" | "WEEKLY" | "BIWEEKLY" | "SEMI_MONTHLY" | "MONTHLY" | "ANNUALLY"} Frequency */
/** @typedef {"ACTIVE" | "CANCELLING" | "CANCELLED"} Lifecycle */
/** @typedef {{ key: string, severity: "alert" | "warn" | "info" }} FlagDef */
/** @typedef {{ date: string, amountCents: number }} Occurrence */
/**
 * @typedef {object} StreamDef
 * @property {string} id
 * @property {string} label
 * @property {string} merchantKey
 * @property {"OUTFLOW" | "INFLOW"} direction
 * @property {Frequency} frequency
 * @property {string} accountId
 * @property {(tx: StoredTransaction) => boolean} [match] read from the ledger
 * @property {(today: string) => Occurrence[]} [synthetic] charges the ledger does not hold
 * @property {(charges: Occurrence[]) => Occurrence[]} [adjust]
 * @property {FlagDef[]} flags
 * @property {boolean} [noNextDate]
 * @property {(today: string) => string | null} [missingSince]
 */
/** @typedef {{ lifecycle: Lifecycle, cancelledAt: string | null, cancelEffective: string | null, cancelNote: string | null, dismissed: Set<string> }} StreamState */
/** @typedef {{ label: string, date: string, amountCents: number }} Entry */
/** @typedef {{ streams: Map<string, StreamState>, entries: Map<string, Map<string, Entry>> }} Plans */

export const periodDays = 30;
const lifecycles = ["ACTIVE", "CANCELLING", "CANCELLED"];
const datePattern = /^\d{4}-\d{2}-\d{2}$/;

// Ids that hold a blank, a "/" and a "#", so a path built without escaping them goes astray.
export const streamIds = {
  netflix: "st/netflix #1",
  payroll: "st-payroll",
  planetFitness: "st-planet-fitness",
};
export const oddFlagKey = "plan change #2/3";

/* ---------- dates ---------- */

/**
 * A YYYY-MM-DD text naming a day the calendar has. A Date rolls 2027-02-30 over to March 2, so
 * the day built from the parts must give the same parts back (setUTCFullYear, unlike Date.UTC,
 * keeps years below 100 as they are).
 * @param {unknown} text @returns {text is string}
 */
function isCalendarDate(text) {
  if (typeof text !== "string" || !datePattern.test(text)) return false;
  const [year, month, day] = text.split("-").map(Number);
  const built = new Date(0);
  built.setUTCFullYear(year, month - 1, day);
  return (
    built.getUTCFullYear() === year &&
    built.getUTCMonth() === month - 1 &&
    built.getUTCDate() === day
  );
}

/** @param {string} date @param {number} n */
function shiftMonths(date, n) {
  const [year, month, day] = date.split("-").map(Number);
  const last = new Date(Date.UTC(year, month - 1 + n + 1, 0)).getUTCDate();
  const shifted = new Date(Date.UTC(year, month - 1 + n, Math.min(day, last)));
  return shifted.toISOString().slice(0, 10);
}

/** @param {string} date @param {Frequency} frequency */
function nextOccurrence(date, frequency) {
  switch (frequency) {
    case "WEEKLY":
      return shiftDate(date, 7);
    case "BIWEEKLY":
      return shiftDate(date, 14);
    case "SEMI_MONTHLY":
      return Number(date.slice(8, 10)) < 15
        ? `${date.slice(0, 8)}15`
        : `${shiftMonths(date, 1).slice(0, 8)}01`;
    case "MONTHLY":
      return shiftMonths(date, 1);
    case "ANNUALLY":
      return shiftMonths(date, 12);
    default:
      return null;
  }
}

/** Dates every `step` from `from` back to `to`, oldest first. @param {string} from @param {string} to @param {(d: string) => string} back */
function datesBack(from, to, back) {
  const dates = [];
  for (let date = from; date >= to; date = back(date)) dates.unshift(date);
  return dates;
}

const monthlyFactors = {
  UNKNOWN: 0,
  WEEKLY: 52 / 12,
  BIWEEKLY: 26 / 12,
  SEMI_MONTHLY: 2,
  MONTHLY: 1,
  ANNUALLY: 1 / 12,
};

/* ---------- the seeded streams ---------- */

/** @param {string} key @returns {(tx: StoredTransaction) => boolean} */
const merchant = (key) => (tx) => tx.merchantKey === key;

/** @type {StreamDef[]} */
const streamDefs = [
  {
    id: streamIds.payroll,
    label: "Acme Corp payroll",
    merchantKey: "acme-corp",
    direction: "INFLOW",
    frequency: "BIWEEKLY",
    accountId: seedIds.checking,
    match: merchant("acme-corp"),
    flags: [],
  },
  {
    id: "st-chase-interest",
    label: "Chase Savings interest",
    merchantKey: "chase-interest",
    direction: "INFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.savings,
    match: (tx) => tx.accountId === seedIds.savings && tx.name === "INTEREST PAYMENT",
    flags: [],
  },
  {
    id: "st-savings-in",
    label: "Transfer from checking",
    merchantKey: "chase-transfer",
    direction: "INFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.savings,
    match: (tx) => tx.accountId === seedIds.savings && tx.name.startsWith("TRANSFER FROM CHK"),
    flags: [],
  },
  {
    id: "st-savings-out",
    label: "Transfer to savings",
    merchantKey: "chase-transfer",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: (tx) => tx.accountId === seedIds.checking && tx.name.startsWith("TRANSFER TO SAV"),
    flags: [],
  },
  {
    id: "st-mortgage",
    label: "Wells Fargo mortgage",
    merchantKey: "wells-fargo",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("wells-fargo"),
    flags: [],
  },
  {
    id: "st-electric",
    label: "Portland General Electric",
    merchantKey: "portland-general-electric",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("portland-general-electric"),
    flags: [],
  },
  {
    id: "st-internet",
    label: "Xfinity internet",
    merchantKey: "xfinity",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("xfinity"),
    flags: [],
  },
  {
    id: "st-student-loan",
    label: "Navient student loan",
    merchantKey: "navient",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("navient"),
    flags: [],
  },
  {
    id: "st-water",
    label: "Portland Water Bureau",
    merchantKey: "portland-water-bureau",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("portland-water-bureau"),
    flags: [],
  },
  {
    id: "st-car-loan",
    label: "Subaru Motors Finance",
    merchantKey: "subaru-motors-finance",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("subaru-motors-finance"),
    flags: [{ key: "ending_soon", severity: "info" }],
  },
  {
    id: "st-insurance",
    label: "State Farm insurance",
    merchantKey: "state-farm",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.checking,
    match: merchant("state-farm"),
    flags: [],
  },
  {
    id: "st-dog-walker",
    label: "Rover dog walking",
    merchantKey: "rover",
    direction: "OUTFLOW",
    frequency: "SEMI_MONTHLY",
    accountId: seedIds.checking,
    synthetic: (today) =>
      datesBack(
        Number(today.slice(8, 10)) >= 15 ? `${today.slice(0, 8)}15` : `${today.slice(0, 8)}01`,
        shiftDate(today, -120),
        (d) => (d.endsWith("15") ? `${d.slice(0, 8)}01` : `${shiftMonths(d, -1).slice(0, 8)}15`),
      ).map((date) => ({ date, amountCents: -6_000 })),
    flags: [],
  },
  {
    id: "st-parking",
    label: "City parking permit",
    merchantKey: "city-parking",
    direction: "OUTFLOW",
    frequency: "UNKNOWN",
    accountId: seedIds.checking,
    synthetic: (today) => [
      { date: shiftDate(today, -300), amountCents: -7_500 },
      { date: shiftDate(today, -130), amountCents: -7_500 },
      { date: shiftDate(today, -20), amountCents: -8_000 },
    ],
    noNextDate: true,
    flags: [],
  },
  {
    id: streamIds.netflix,
    label: "Netflix",
    merchantKey: "netflix",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.sapphire,
    match: merchant("netflix"),
    // The plan went up for the last two bills.
    adjust: (charges) =>
      charges.map((c, i) => (i >= charges.length - 2 ? { ...c, amountCents: -1_799 } : c)),
    flags: [
      { key: "price_increased", severity: "warn" },
      { key: oddFlagKey, severity: "info" },
    ],
  },
  {
    id: "st-spotify",
    label: "Spotify Premium Family with a name long enough to slide",
    merchantKey: "spotify",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.sapphire,
    match: merchant("spotify"),
    flags: [],
  },
  {
    id: "st-verizon",
    label: "Verizon Wireless",
    merchantKey: "verizon",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.blueCash,
    match: merchant("verizon"),
    flags: [],
  },
  {
    id: streamIds.planetFitness,
    label: "Planet Fitness",
    merchantKey: "planet-fitness",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.blueCash,
    match: merchant("planet-fitness"),
    flags: [{ key: "zombie", severity: "alert" }],
  },
  {
    id: "st-icloud",
    label: "Apple iCloud+",
    merchantKey: "apple",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.blueCash,
    synthetic: (today) =>
      datesBack(shiftDate(today, -4), shiftDate(today, -330), (d) => shiftMonths(d, -1)).map(
        (date) => ({
          date,
          amountCents: -299,
        }),
      ),
    flags: [],
  },
  {
    id: "st-apple-music",
    label: "Apple Music annual",
    merchantKey: "apple",
    direction: "OUTFLOW",
    frequency: "ANNUALLY",
    accountId: seedIds.blueCash,
    synthetic: (today) => [{ date: shiftDate(today, -340), amountCents: -10_900 }],
    flags: [],
  },
  {
    id: "st-imperfect",
    label: "Imperfect Foods box",
    merchantKey: "imperfect-foods",
    direction: "OUTFLOW",
    frequency: "WEEKLY",
    accountId: seedIds.sapphire,
    synthetic: (today) =>
      datesBack(shiftDate(today, -3), shiftDate(today, -40), (d) => shiftDate(d, -7)).map(
        (date) => ({
          date,
          amountCents: -4_250,
        }),
      ),
    flags: [{ key: "new_stream", severity: "info" }],
  },
  {
    id: "st-peloton",
    label: "Peloton App",
    merchantKey: "peloton",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.sapphire,
    synthetic: (today) => [
      { date: shiftMonths(shiftDate(today, -9), -2), amountCents: 0 },
      { date: shiftMonths(shiftDate(today, -9), -1), amountCents: -1_299 },
      { date: shiftDate(today, -9), amountCents: -1_299 },
    ],
    flags: [{ key: "trial_converted", severity: "warn" }],
  },
  {
    id: "st-hulu",
    label: "Hulu",
    merchantKey: "hulu",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.sapphire,
    synthetic: (today) =>
      datesBack(shiftMonths(today, -4), shiftMonths(today, -14), (d) => shiftMonths(d, -1)).map(
        (date) => ({
          date,
          amountCents: -1_799,
        }),
      ),
    flags: [],
  },
  {
    id: "st-atlantic",
    label: "The Atlantic",
    merchantKey: "the-atlantic",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    accountId: seedIds.blueCash,
    synthetic: (today) =>
      datesBack(shiftMonths(today, -3), shiftMonths(today, -12), (d) => shiftMonths(d, -1)).map(
        (date) => ({
          date,
          amountCents: -899,
        }),
      ),
    missingSince: (today) => shiftMonths(today, -2),
    flags: [{ key: "dormant", severity: "info" }],
  },
];

/* ---------- state ---------- */

/** @type {WeakMap<Finance, Plans>} */
const plansByFinance = new WeakMap();

/** @param {Finance} finance @returns {Plans} */
function plansOf(finance) {
  let plans = plansByFinance.get(finance);
  if (!plans) {
    plans = { streams: new Map(), entries: new Map() };
    plansByFinance.set(finance, plans);
    if (finance.items.some((item) => item.id === seedIds.chase)) seedPlans(finance, plans);
  }
  return plans;
}

/** @param {Finance} finance @param {Plans} plans */
function seedPlans(finance, plans) {
  const today = standInToday();
  const state = (/** @type {string} */ id) => streamState(plans, id);
  Object.assign(state(streamIds.planetFitness), {
    lifecycle: "CANCELLED",
    cancelledAt: `${shiftMonths(today, -2)}T18:00:00.000Z`,
    cancelEffective: shiftMonths(today, -2),
    cancelNote: "Cancelled at the front desk; they keep billing.",
  });
  Object.assign(state("st-hulu"), {
    lifecycle: "CANCELLED",
    cancelledAt: `${shiftMonths(today, -4)}T18:00:00.000Z`,
    cancelEffective: shiftMonths(today, -4),
    cancelNote: null,
  });
  state("st-peloton").dismissed.add("trial_converted");
  const checking = new Map();
  checking.set("3b9d6c1e-5f2a-4c7e-9a41-7d2e8f0b6c13", {
    label: "Car registration",
    date: shiftDate(today, 9),
    amountCents: -18_900,
  });
  const payroll = streamsOf(finance, plans, today).find((s) => s.id === streamIds.payroll);
  const nextPay = payroll?.predictedNextDate;
  if (nextPay && nextPay > today) {
    checking.set(`${streamIds.payroll}:${nextPay}`, {
      label: "Acme Corp payroll with bonus",
      date: nextPay,
      amountCents: 412_500,
    });
  }
  plans.entries.set(seedIds.checking, checking);
}

/** @param {Plans} plans @param {string} id @returns {StreamState} */
function streamState(plans, id) {
  let state = plans.streams.get(id);
  if (!state) {
    state = {
      lifecycle: "ACTIVE",
      cancelledAt: null,
      cancelEffective: null,
      cancelNote: null,
      dismissed: new Set(),
    };
    plans.streams.set(id, state);
  }
  return state;
}

/** The signed-in member's household money and plans, or a 403. @param {import("express").Request} req */
function plansFor(req) {
  const membership = requireMembership(req);
  const finance = financeOf(membership.household.householdId);
  return { finance, plans: plansOf(finance) };
}

/* ---------- streams ---------- */

/** @param {Finance} finance @param {Plans} plans @param {string} today */
export function streamsOf(finance, plans, today) {
  if (!finance.items.some((item) => item.id === seedIds.chase)) return [];
  return streamDefs.flatMap((def) => {
    const found = bankAccountById(finance, def.accountId);
    if (!found) return [];
    /** @type {(Occurrence & { id: string, name: string, pending: boolean })[]} */
    let charges = def.match
      ? finance.transactions
          .filter((tx) => tx.accountId === def.accountId && tx.date <= today && def.match?.(tx))
          .map((tx) => ({
            id: tx.id,
            date: tx.date,
            amountCents: tx.amountCents,
            name: tx.name,
            pending: tx.pending,
          }))
      : (def.synthetic?.(today) ?? []).map((c, i) => ({
          ...c,
          id: `${def.id}-c${i + 1}`,
          name: def.label.toUpperCase(),
          pending: false,
        }));
    charges.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
    if (def.adjust) charges = /** @type {typeof charges} */ (def.adjust(charges));
    if (charges.length === 0) return [];
    const state = streamState(plans, def.id);
    const first = charges[0];
    const last = charges[charges.length - 1];
    const paid = charges.filter((c) => c.amountCents !== 0);
    const averageCents = Math.round(
      paid.reduce((sum, c) => sum + c.amountCents, 0) / Math.max(paid.length, 1),
    );
    const missingSince = def.missingSince?.(today) ?? null;
    let next = def.noNextDate || missingSince ? null : nextOccurrence(last.date, def.frequency);
    while (next !== null && next < today) next = nextOccurrence(next, def.frequency);
    return [
      {
        id: def.id,
        merchantKey: def.merchantKey,
        label: def.label,
        direction: def.direction,
        frequency: def.frequency,
        averageCents,
        lastCents: last.amountCents,
        monthlyCents: Math.round(Math.abs(averageCents) * monthlyFactors[def.frequency]),
        predictedNextDate: next,
        firstDate: first.date,
        lastDate: last.date,
        missingSince,
        lifecycle: state.lifecycle,
        cancelledAt: state.cancelledAt,
        cancelEffective: state.cancelEffective,
        cancelNote: state.cancelNote,
        chargeCount: charges.length,
        flags: def.flags.map((flag) => ({ ...flag, dismissed: state.dismissed.has(flag.key) })),
        dismissedFlags: [...state.dismissed],
        plaidStatus: missingSince
          ? "TOMBSTONED"
          : charges.length < 3
            ? "EARLY_DETECTION"
            : "MATURE",
        plaidActive: missingSince === null,
        charges: charges.map((c) => ({
          id: c.id,
          date: c.date,
          amountCents: c.amountCents,
          name: c.name,
          pending: c.pending,
          accountId: def.accountId,
          accountName: found.account.name,
          accountMask: found.account.mask,
          institutionName: found.item.institutionName,
        })),
      },
    ];
  });
}

/** @typedef {ReturnType<typeof streamsOf>[number]} Stream */

/** @param {Stream} stream */
function hasActiveAlert(stream) {
  return stream.flags.some((flag) => !flag.dismissed && flag.severity === "alert");
}

/** @param {Stream} stream */
function isDead(stream) {
  return (
    stream.missingSince !== null || (stream.lifecycle === "CANCELLED" && !hasActiveAlert(stream))
  );
}

/** @param {Stream[]} streams */
function totalsOf(streams) {
  const live = streams.filter((s) => !isDead(s));
  const sum = (/** @type {string} */ direction) =>
    live.filter((s) => s.direction === direction).reduce((total, s) => total + s.monthlyCents, 0);
  const outflowMonthlyCents = sum("OUTFLOW");
  const inflowMonthlyCents = sum("INFLOW");
  return {
    outflowMonthlyCents,
    inflowMonthlyCents,
    netMonthlyCents: inflowMonthlyCents - outflowMonthlyCents,
    alertCount: streams.filter(hasActiveAlert).length,
  };
}

/* ---------- forecast ---------- */

const cashAccountIds = [seedIds.checking, seedIds.savings];

/** @param {Finance} finance @param {Plans} plans @param {string} today */
export function forecastOf(finance, plans, today) {
  const end = shiftDate(today, periodDays);
  const streams = streamsOf(finance, plans, today);
  const accounts = cashAccountIds.flatMap((accountId) => {
    const found = bankAccountById(finance, accountId);
    if (!found) return [];
    const own = streams.filter(
      (s) => s.charges[0]?.accountId === accountId && !isDead(s) && s.lifecycle !== "CANCELLED",
    );
    const entries = plans.entries.get(accountId) ?? new Map();
    /** @type {{ id: string, streamId: string | null, label: string, date: string, amountCents: number, manual: boolean }[]} */
    const events = [];
    for (const stream of own) {
      for (
        let date = stream.predictedNextDate;
        date !== null && date <= end;
        date = nextOccurrence(date, stream.frequency)
      ) {
        if (date < today) continue;
        if (
          stream.lifecycle === "CANCELLING" &&
          stream.cancelEffective &&
          date > stream.cancelEffective
        )
          break;
        const id = `${stream.id}:${date}`;
        if (!entries.has(id)) {
          events.push({
            id,
            streamId: stream.id,
            label: stream.label,
            date,
            amountCents: stream.lastCents,
            manual: false,
          });
        }
        if (stream.frequency === "UNKNOWN") break;
      }
    }
    for (const [id, entry] of entries) {
      if (entry.date < today || entry.date > end) continue;
      const sourceId = id.includes(":") ? id.slice(0, id.lastIndexOf(":")) : null;
      const streamId = sourceId && streams.some((s) => s.id === sourceId) ? sourceId : null;
      events.push({
        id,
        streamId,
        label: entry.label,
        date: entry.date,
        amountCents: entry.amountCents,
        manual: true,
      });
    }
    events.sort((a, b) =>
      a.date < b.date
        ? -1
        : a.date > b.date
          ? 1
          : a.amountCents - b.amountCents || (a.id < b.id ? -1 : 1),
    );
    const points = [];
    let balance = found.account.currentCents ?? 0;
    for (let i = 0; i <= periodDays; i += 1) {
      const date = shiftDate(today, i);
      for (const event of events) if (event.date === date) balance += event.amountCents;
      points.push({ date, balanceCents: balance });
    }
    const lowest = points.reduce(
      (low, p) => (p.balanceCents < low.balanceCents ? p : low),
      points[0],
    );
    return [
      {
        id: accountId,
        institutionName: found.item.institutionName,
        name: found.account.name,
        mask: found.account.mask,
        points,
        events,
        lowest,
        undatedSources: own.filter((s) => s.predictedNextDate === null).length,
      },
    ];
  });
  return { today, end, accounts };
}

/* ---------- routes under /api/plaid ---------- */

/** @param {unknown} body @returns {Record<string, unknown>} */
function bodyOf(body) {
  return body && typeof body === "object" ? /** @type {Record<string, unknown>} */ (body) : {};
}

export function recurringRouter() {
  const router = Router();

  router.get("/recurring", (req, res) => {
    const { finance, plans } = plansFor(req);
    const today = standInToday();
    const streams = streamsOf(finance, plans, today);
    res.json({ streams, totals: totalsOf(streams), today });
  });

  router.post("/recurring/refresh", (req, res) => {
    plansFor(req);
    res.status(204).end();
  });

  /** @param {import("express").Request} req */
  const streamFor = (req) => {
    const { finance, plans } = plansFor(req);
    const stream = streamsOf(finance, plans, standInToday()).find((s) => s.id === req.params.id);
    if (!stream) throw new HttpError(404, "No such stream", "NOT_FOUND");
    return { stream, state: streamState(plans, stream.id) };
  };

  router.patch("/recurring/:id/lifecycle", (req, res) => {
    const { state } = streamFor(req);
    const body = bodyOf(req.body);
    const { lifecycle, cancelEffective, cancelNote } = body;
    if (typeof lifecycle !== "string" || !lifecycles.includes(lifecycle)) {
      throw new HttpError(
        400,
        "lifecycle must be ACTIVE, CANCELLING or CANCELLED",
        "VALIDATION_ERROR",
      );
    }
    if (cancelEffective !== null && !isCalendarDate(cancelEffective)) {
      throw new HttpError(400, "cancelEffective must be a date or null", "VALIDATION_ERROR");
    }
    if (cancelNote !== null && !(typeof cancelNote === "string" && cancelNote.length <= 1_000)) {
      throw new HttpError(
        400,
        "cancelNote must be text of at most 1,000 characters or null",
        "VALIDATION_ERROR",
      );
    }
    if (lifecycle === "ACTIVE") state.cancelledAt = null;
    else if (state.lifecycle === "ACTIVE") state.cancelledAt = new Date().toISOString();
    state.lifecycle = /** @type {Lifecycle} */ (lifecycle);
    state.cancelEffective = cancelEffective;
    state.cancelNote = cancelNote;
    res.status(204).end();
  });

  router.post("/recurring/:id/dismiss", (req, res) => {
    const { stream, state } = streamFor(req);
    const flag = bodyOf(req.body).flag;
    if (typeof flag !== "string" || !stream.flags.some((f) => f.key === flag)) {
      throw new HttpError(400, "flag must be one of the stream's flags", "VALIDATION_ERROR");
    }
    state.dismissed.add(flag);
    res.status(204).end();
  });

  router.delete("/recurring/:id/dismiss/:key", (req, res) => {
    const { state } = streamFor(req);
    if (!state.dismissed.delete(req.params.key))
      throw new HttpError(404, "That flag is not dismissed", "NOT_FOUND");
    res.status(204).end();
  });

  router.get("/forecast", (req, res) => {
    const { finance, plans } = plansFor(req);
    res.json(forecastOf(finance, plans, standInToday()));
  });

  /** @param {import("express").Request} req */
  const entriesFor = (req) => {
    const { finance, plans } = plansFor(req);
    const accountId = String(req.params.accountId);
    if (!cashAccountIds.includes(accountId) || !bankAccountById(finance, accountId)) {
      throw new HttpError(404, "No forecast for that account", "NOT_FOUND");
    }
    let entries = plans.entries.get(accountId);
    if (!entries) {
      entries = new Map();
      plans.entries.set(accountId, entries);
    }
    return entries;
  };

  router.put("/forecast/:accountId/entries/:entryId", (req, res) => {
    const entries = entriesFor(req);
    const { label, date, amountCents } = bodyOf(req.body);
    const today = standInToday();
    if (typeof label !== "string" || label.trim() === "" || label.length > 200) {
      throw new HttpError(400, "label must be 1 to 200 characters", "VALIDATION_ERROR");
    }
    if (!isCalendarDate(date) || date <= today || date > shiftDate(today, periodDays)) {
      throw new HttpError(400, "date must fall within the next 30 days", "VALIDATION_ERROR");
    }
    if (
      typeof amountCents !== "number" ||
      !Number.isSafeInteger(amountCents) ||
      amountCents === 0
    ) {
      throw new HttpError(
        400,
        "amountCents must be a whole number of cents other than 0",
        "VALIDATION_ERROR",
      );
    }
    entries.set(String(req.params.entryId), { label: label.trim(), date, amountCents });
    res.status(204).end();
  });

  router.delete("/forecast/:accountId/entries/:entryId", (req, res) => {
    const entries = entriesFor(req);
    if (!entries.delete(String(req.params.entryId)))
      throw new HttpError(404, "No such entry", "NOT_FOUND");
    res.status(204).end();
  });

  return router;
}
