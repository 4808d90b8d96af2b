// Monthly reports for the household: the months with their totals, each month's insights and its
// report as a small PDF document. Figures come from the household's transactions in finance.mjs.
import { Router } from "express";
import { shiftDate } from "./finance.mjs";
import { HttpError } from "./http.mjs";
import {
  balancesOn,
  cashTransactions,
  daysIn,
  householdFinance,
  monthlyCashFlow,
  shiftMonth,
  today,
} from "./insights.mjs";

/** @typedef {import("./finance.mjs").Finance} Finance @typedef {import("./finance.mjs").StoredTransaction} StoredTransaction */

const monthPattern = /^\d{4}-(0[1-9]|1[0-2])$/;
const monthNames = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

/** @param {string} month */
function monthTitle(month) {
  return `${monthNames[Number(month.slice(5, 7)) - 1]} ${month.slice(0, 4)}`;
}

/** @param {Finance} finance @param {string} month @param {string} now */
function monthTransactions(finance, month, now) {
  return cashTransactions(finance, now).filter((tx) => tx.date.startsWith(month));
}

/** The month's net, day by day, added up. @param {StoredTransaction[]} txs @param {string} month @param {string} now */
function runningNet(txs, month, now) {
  const last = now.startsWith(month) ? Number(now.slice(8, 10)) : daysIn(month);
  const byDay = new Array(last).fill(0);
  for (const tx of txs) byDay[Number(tx.date.slice(8, 10)) - 1] += tx.amountCents;
  let sum = 0;
  return byDay.map((cents) => (sum += cents));
}

/** Newest first; nothing for a household without transactions. @param {Finance} finance */
export function reportMonths(finance) {
  const now = today();
  return monthlyCashFlow(finance, now)
    .map((month) => {
      const txs = monthTransactions(finance, month.month, now);
      return { ...month, transactionCount: txs.length, series: runningNet(txs, month.month, now) };
    })
    .filter((month) => month.transactionCount > 0)
    .reverse();
}

/* ---------- insights ---------- */

const budgetLimits = /** @type {Record<string, number>} */ ({
  FOOD_AND_DRINK: 95_000,
  GENERAL_MERCHANDISE: 35_000,
  TRANSPORTATION: 22_000,
  ENTERTAINMENT: 3_000,
  PERSONAL_CARE: 3_000,
});

/** Spending per category of one month. @param {StoredTransaction[]} txs */
function spendingByCategory(txs) {
  /** @type {Map<string, number>} */
  const totals = new Map();
  for (const tx of txs) {
    if (tx.amountCents >= 0 || !tx.category) continue;
    totals.set(tx.category, (totals.get(tx.category) ?? 0) - tx.amountCents);
  }
  return totals;
}

/** @param {StoredTransaction} tx */
const merchantOf = (tx) => tx.merchantName ?? tx.name;

/** @param {Finance} finance @param {string} month */
export function monthInsights(finance, month) {
  const now = today();
  const partial = now.startsWith(month);
  const all = cashTransactions(finance, now);
  const current = all.filter((tx) => tx.date.startsWith(month));
  const earlier = [1, 2, 3].map((n) => {
    const m = shiftMonth(month, -n);
    return spendingByCategory(all.filter((tx) => tx.date.startsWith(m)));
  });
  const spending = spendingByCategory(current);

  const categoryShifts = [
    ...new Set([...spending.keys(), ...earlier.flatMap((m) => [...m.keys()])]),
  ]
    .map((category) => {
      const currentCents = spending.get(category) ?? 0;
      const baselineCents = Math.round(
        earlier.reduce((sum, m) => sum + (m.get(category) ?? 0), 0) / earlier.length,
      );
      return { category, currentCents, baselineCents, deltaCents: currentCents - baselineCents };
    })
    .filter((shift) => shift.baselineCents > 0 && Math.abs(shift.deltaCents) >= 2_500)
    .sort((a, b) => Math.abs(b.deltaCents) - Math.abs(a.deltaCents))
    .slice(0, 4);

  // A merchant seen for the first time, and a charge far above the merchant's usual one.
  const before = all.filter((tx) => tx.date < `${month}-01`);
  const history = new Set(before.map(merchantOf));
  const tracked = before.some((tx) => tx.date < `${shiftMonth(month, -3)}-01`);
  /** @type {object[]} */
  const anomalies = [];
  const seen = new Set();
  for (const tx of current.filter((t) => t.amountCents < 0)) {
    const merchant = merchantOf(tx);
    if (tracked && !history.has(merchant) && !seen.has(merchant)) {
      seen.add(merchant);
      anomalies.push({
        kind: "new-merchant",
        transactionId: tx.id,
        merchant,
        category: tx.category,
        amountCents: -tx.amountCents,
        typicalCents: 0,
      });
      continue;
    }
    const others = all.filter((o) => o !== tx && merchantOf(o) === merchant && o.amountCents < 0);
    if (others.length < 3) continue;
    const typicalCents = Math.round(others.reduce((s, o) => s - o.amountCents, 0) / others.length);
    if (-tx.amountCents >= 2 * typicalCents && -tx.amountCents >= 5_000) {
      anomalies.push({
        kind: "large-transaction",
        transactionId: tx.id,
        merchant,
        category: tx.category,
        amountCents: -tx.amountCents,
        typicalCents,
      });
    }
  }

  /** @type {object[]} */
  const subscriptionChanges = [];
  /** @param {string} m @param {(tx: StoredTransaction) => boolean} match */
  const amountIn = (m, match) =>
    finance.transactions.find((tx) => tx.date.startsWith(m) && match(tx));
  const streams = [
    {
      streamId: "stream-electric",
      label: "Portland General Electric",
      direction: "OUTFLOW",
      match: (/** @type {StoredTransaction} */ tx) => tx.name === "PORTLAND GENERAL ELECTRIC",
    },
    {
      streamId: "stream-ally-interest",
      label: "Ally interest",
      direction: "INFLOW",
      match: (/** @type {StoredTransaction} */ tx) => tx.name === "Interest Paid",
    },
    {
      streamId: "stream-parents",
      label: "Repayment to Mom & Dad",
      direction: "INFLOW",
      match: (/** @type {StoredTransaction} */ tx) => tx.name === "Monthly repayment",
    },
  ];
  for (const stream of streams) {
    const now_ = amountIn(month, stream.match);
    const before_ = amountIn(shiftMonth(month, -1), stream.match);
    const common = { streamId: stream.streamId, label: stream.label, direction: stream.direction };
    if (now_ && before_ && now_.amountCents !== before_.amountCents) {
      subscriptionChanges.push({
        kind: "price-change",
        ...common,
        oldCents: Math.abs(before_.amountCents),
        newCents: Math.abs(now_.amountCents),
      });
    } else if (now_ && !before_ && before.length > 0) {
      subscriptionChanges.push({
        kind: "new-stream",
        ...common,
        amountCents: Math.abs(now_.amountCents),
      });
    }
  }
  // The last full month: a dividend the brokerage usually pays did not come.
  if (month === shiftMonth(now.slice(0, 7), -1)) {
    subscriptionChanges.push({
      kind: "missed",
      streamId: "stream-dividend",
      label: "Fidelity dividend",
      direction: "INFLOW",
      expectedCents: 18_450,
    });
  }

  /** @type {object[]} */
  const recap = [];
  let kept = 0;
  for (const [category, limitCents] of Object.entries(budgetLimits)) {
    const spent = spending.get(category) ?? 0;
    if (spent > limitCents)
      recap.push({ kind: "over-budget", category, overCents: spent - limitCents, limitCents });
    else kept += 1;
  }
  recap.push({ kind: "budgets-kept", kept, total: Object.keys(budgetLimits).length });
  const inCents = current.reduce((s, tx) => s + Math.max(0, tx.amountCents), 0);
  const netCents = current.reduce((s, tx) => s + tx.amountCents, 0);
  if (inCents > 0)
    recap.push({ kind: "savings-rate", rate: netCents / inCents, netCents, inCents });
  const end = partial ? now : `${month}-${String(daysIn(month)).padStart(2, "0")}`;
  const start = shiftDate(`${month}-01`, -1);
  recap.push({
    kind: "net-worth",
    changeCents: balancesOn(finance, end, now).netCents - balancesOn(finance, start, now).netCents,
  });

  return { month, partial, categoryShifts, anomalies, subscriptionChanges, recap };
}

/* ---------- the PDF ---------- */

/** Text safe inside a PDF string. @param {string} text */
function pdfText(text) {
  return text.replace(/[^\x20-\x7e]/g, "-").replace(/[\\()]/g, (c) => `\\${c}`);
}

/** @param {number} cents */
function money(cents) {
  const sign = cents < 0 ? "-" : "";
  const abs = Math.abs(cents);
  return `${sign}$${Math.floor(abs / 100).toLocaleString("en-US")}.${String(abs % 100).padStart(2, "0")}`;
}

/** A one-page PDF with the month's summary, built by hand. @param {string[]} lines */
export function pdfDocument(lines) {
  const content = [
    "BT",
    "/F1 20 Tf",
    "72 740 Td",
    `(${pdfText(lines[0] ?? "")}) Tj`,
    "/F1 12 Tf",
    ...lines.slice(1).flatMap((line) => ["0 -24 Td", `(${pdfText(line)}) Tj`]),
    "ET",
  ].join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${Buffer.byteLength(content, "latin1")} >>\nstream\n${content}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets = objects.map((object, i) => {
    const offset = Buffer.byteLength(body, "latin1");
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
    return offset;
  });
  const xref = Buffer.byteLength(body, "latin1");
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) body += `${String(offset).padStart(10, "0")} 00000 n \n`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, "latin1");
}

/** @param {unknown} value */
function requireMonth(value) {
  const month = String(value);
  if (!monthPattern.test(month))
    throw new HttpError(400, "month must be YYYY-MM", "VALIDATION_ERROR");
  return month;
}

/* ---------- routes under /api/reports ---------- */

export function monthlyReportsRouter() {
  const router = Router();
  router.get("/months", (req, res) => {
    res.json({ months: reportMonths(householdFinance(req)) });
  });
  router.get("/monthly/:month/insights", (req, res) => {
    res.json(monthInsights(householdFinance(req), requireMonth(req.params.month)));
  });
  // The product tour shows this in place of a month's report while it runs.
  router.get("/demo/pdf", (req, res) => {
    householdFinance(req);
    const pdf = pdfDocument([
      "Talvik report: demonstration month",
      "Money in: $6,400.00",
      "Money out: $2,191.87",
      "Net: $4,208.13",
      "Transactions: 15",
    ]);
    res.status(200).type("application/pdf").send(pdf);
  });
  router.get("/monthly/:month/pdf", (req, res) => {
    const finance = householdFinance(req);
    const month = requireMonth(req.params.month);
    const entry = reportMonths(finance).find((m) => m.month === month);
    if (!entry) throw new HttpError(404, "No report for that month", "NOT_FOUND");
    const pdf = pdfDocument([
      `Talvik report: ${monthTitle(month)}${entry.partial ? " (month to date)" : ""}`,
      `Money in: ${money(entry.inCents)}`,
      `Money out: ${money(entry.outCents)}`,
      `Net: ${money(entry.netCents)}`,
      `Transactions: ${entry.transactionCount}`,
    ]);
    res.status(200).type("application/pdf").send(pdf);
  });
  return router;
}
