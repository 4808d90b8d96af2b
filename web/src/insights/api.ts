// The dashboard's and the reports' service calls. Every answer is read before use; every month
// in a path is encoded.
import { isRecord, listOf, numberOr, numberOrNull, text, textOrNull } from "../api/answers";
import { apiRequest, apiUrl } from "../api/client";
import { UnauthorizedError } from "../api/errors";
import { authInit } from "../api/tokens";
import type { CashFlowMonth } from "../domain/spending";
import type { NetWorthPoint, NetWorthRange } from "../ledger/netWorth";
import type {
  Anomaly,
  Bill,
  CashFlowHistory,
  CategoryShift,
  Commitments,
  ForecastPoint,
  NetWorthHistory,
  RecapItem,
  ReportInsights,
  ReportMonth,
  SpendingPace,
  StreamDirection,
  SubscriptionChange,
} from "./types";

/** A GET of the service, read by `parse`. */
export async function fetchAnswer<T>(path: string, parse: (value: unknown) => T): Promise<T> {
  return parse(await apiRequest(path));
}

function unreadable(what: string): Error {
  return new Error(`The service sent an unreadable ${what}.`);
}

const cents = (value: unknown) => numberOr(value, 0);

/* ---------- net-worth history ---------- */

function parsePoint(value: unknown): NetWorthPoint | null {
  if (!isRecord(value) || typeof value.date !== "string") return null;
  const netCents = numberOrNull(value.netCents);
  if (netCents === null) return null;
  return {
    date: value.date,
    netCents,
    assetCents: cents(value.assetCents),
    debtCents: cents(value.debtCents),
  };
}

export function parseHistory(value: unknown): NetWorthHistory {
  if (!isRecord(value)) throw unreadable("net-worth history");
  return {
    points: listOf(value.points, parsePoint),
    trackingSince: textOrNull(value.trackingSince),
  };
}

export function historyPath(range: NetWorthRange): string {
  return `/api/plaid/balances/history?range=${encodeURIComponent(range)}`;
}

export function fetchHistory(range: NetWorthRange): Promise<NetWorthHistory> {
  return fetchAnswer(historyPath(range), parseHistory);
}

/* ---------- insight cards ---------- */

export const cashFlowPath = "/api/plaid/insights/cash-flow";
export const commitmentsPath = "/api/plaid/insights/commitments";
export const pacePath = "/api/plaid/insights/pace";

function parseCashFlowMonth(value: unknown): CashFlowMonth | null {
  if (!isRecord(value) || typeof value.month !== "string") return null;
  const inCents = cents(value.inCents);
  const outCents = cents(value.outCents);
  return {
    month: value.month,
    inCents,
    outCents,
    netCents: numberOr(value.netCents, inCents - outCents),
    partial: value.partial === true,
  };
}

export function parseCashFlow(value: unknown): CashFlowHistory {
  if (!isRecord(value)) throw unreadable("cash flow");
  return { months: listOf(value.months, parseCashFlowMonth), today: text(value.today) };
}

function parseBill(value: unknown): Bill | null {
  if (!isRecord(value) || typeof value.date !== "string") return null;
  return {
    streamId: text(value.streamId),
    label: text(value.label),
    date: value.date,
    cents: cents(value.cents),
  };
}

function parseForecastPoint(value: unknown): ForecastPoint | null {
  if (!isRecord(value) || typeof value.date !== "string") return null;
  const balanceCents = numberOrNull(value.balanceCents);
  return balanceCents === null ? null : { date: value.date, balanceCents };
}

export function parseCommitments(value: unknown): Commitments {
  if (!isRecord(value)) throw unreadable("commitments");
  const availableCents = cents(value.availableCents);
  const dueCents = cents(value.dueCents);
  return {
    availableCents,
    dueCents,
    cushionCents: numberOr(value.cushionCents, availableCents - dueCents),
    bills: listOf(value.bills, parseBill),
    windowEnd: text(value.windowEnd),
    today: text(value.today),
    lowest: parseForecastPoint(value.lowest),
  };
}

export function parsePace(value: unknown): SpendingPace {
  if (!isRecord(value) || typeof value.month !== "string") throw unreadable("spending pace");
  return {
    month: value.month,
    dayOfMonth: cents(value.dayOfMonth),
    daysInMonth: cents(value.daysInMonth),
    spentCents: cents(value.spentCents),
    typicalToDateCents: numberOrNull(value.typicalToDateCents),
    typicalMonthCents: numberOrNull(value.typicalMonthCents),
    projectedCents: cents(value.projectedCents),
    today: text(value.today),
  };
}

/* ---------- reports ---------- */

export const reportMonthsPath = "/api/reports/months";

function parseReportMonth(value: unknown): ReportMonth | null {
  if (!isRecord(value) || typeof value.month !== "string") return null;
  return {
    month: value.month,
    inCents: cents(value.inCents),
    outCents: cents(value.outCents),
    netCents: cents(value.netCents),
    transactionCount: cents(value.transactionCount),
    partial: value.partial === true,
    series: listOf(value.series, numberOrNull),
  };
}

export function parseReportMonths(value: unknown): ReportMonth[] {
  if (!isRecord(value) || !Array.isArray(value.months)) throw unreadable("list of months");
  return listOf(value.months, parseReportMonth);
}

function direction(value: unknown): StreamDirection {
  return value === "INFLOW" ? "INFLOW" : "OUTFLOW";
}

function parseShift(value: unknown): CategoryShift | null {
  if (!isRecord(value)) return null;
  return {
    category: text(value.category),
    currentCents: cents(value.currentCents),
    baselineCents: cents(value.baselineCents),
    deltaCents: cents(value.deltaCents),
  };
}

function parseAnomaly(value: unknown): Anomaly | null {
  if (!isRecord(value)) return null;
  return {
    kind: text(value.kind),
    transactionId: text(value.transactionId),
    merchant: text(value.merchant),
    category: textOrNull(value.category),
    amountCents: cents(value.amountCents),
    typicalCents: cents(value.typicalCents),
  };
}

function parseSubscription(value: unknown): SubscriptionChange | null {
  if (!isRecord(value)) return null;
  const common = {
    streamId: text(value.streamId),
    label: text(value.label),
    direction: direction(value.direction),
  };
  if (value.kind === "price-change") {
    return {
      kind: "price-change",
      ...common,
      oldCents: cents(value.oldCents),
      newCents: cents(value.newCents),
    };
  }
  if (value.kind === "new-stream") {
    return { kind: "new-stream", ...common, amountCents: cents(value.amountCents) };
  }
  return { kind: "missed", ...common, expectedCents: cents(value.expectedCents) };
}

function parseRecap(value: unknown): RecapItem | null {
  if (!isRecord(value)) return null;
  switch (value.kind) {
    case "over-budget":
      return {
        kind: "over-budget",
        category: text(value.category),
        overCents: cents(value.overCents),
        limitCents: cents(value.limitCents),
      };
    case "budgets-kept":
      return { kind: "budgets-kept", kept: cents(value.kept), total: cents(value.total) };
    case "savings-rate":
      return {
        kind: "savings-rate",
        rate: cents(value.rate),
        netCents: cents(value.netCents),
        inCents: cents(value.inCents),
      };
    case "net-worth":
      return { kind: "net-worth", changeCents: cents(value.changeCents) };
    default:
      return { kind: "other" };
  }
}

export function parseInsights(value: unknown): ReportInsights {
  if (!isRecord(value)) throw unreadable("list of insights");
  return {
    month: text(value.month),
    partial: value.partial === true,
    categoryShifts: listOf(value.categoryShifts, parseShift),
    anomalies: listOf(value.anomalies, parseAnomaly),
    subscriptionChanges: listOf(value.subscriptionChanges, parseSubscription),
    recap: listOf(value.recap, parseRecap),
  };
}

export function insightsPath(month: string): string {
  return `/api/reports/monthly/${encodeURIComponent(month)}/insights`;
}

export function pdfPath(month: string): string {
  return `/api/reports/monthly/${encodeURIComponent(month)}/pdf`;
}

/**
 * The month's report as bytes. It goes through the page's fetch as it stands at the call (the
 * tour's stand-in answers it while it runs) and, unlike `apiRequest`, leaves the session alone on
 * a 401. A network failure keeps the web view's own message.
 */
export async function fetchReportPdf(month: string): Promise<Blob> {
  const response = await window.fetch(apiUrl(pdfPath(month)), authInit());
  if (response.status === 401) throw new UnauthorizedError();
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  return response.blob();
}
