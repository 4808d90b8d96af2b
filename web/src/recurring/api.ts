// The recurring page's service calls: the streams and their changes, and the balance forecast
// with its entries. Every answer is read before use; every id in a path is encoded.
import { isRecord, listOf, numberOr, numberOrNull, oneOf, text, textOrNull } from "../api/answers";
import { apiRequest, jsonRequest } from "../api/client";
import type {
  Forecast,
  ForecastAccount,
  ForecastEvent,
  ForecastPoint,
  RecurringOverview,
  RecurringStream,
  StreamCharge,
  StreamFlag,
  StreamLifecycle,
} from "../planning/types";

const path = encodeURIComponent;

/* ---------- reading answers ---------- */

function parseFlag(value: unknown): StreamFlag | null {
  if (!isRecord(value) || typeof value.key !== "string") return null;
  return {
    key: value.key,
    severity: oneOf(value.severity, ["alert", "warn", "info"] as const) ?? "info",
    dismissed: value.dismissed === true,
  };
}

function parseCharge(value: unknown): StreamCharge | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    date: text(value.date),
    amountCents: numberOr(value.amountCents, 0),
    name: text(value.name),
    pending: value.pending === true,
    accountId: text(value.accountId),
    accountName: text(value.accountName),
    accountMask: textOrNull(value.accountMask),
    institutionName: text(value.institutionName),
  };
}

const frequencies = [
  "UNKNOWN",
  "WEEKLY",
  "BIWEEKLY",
  "SEMI_MONTHLY",
  "MONTHLY",
  "ANNUALLY",
] as const;
const lifecycleValues = ["ACTIVE", "CANCELLING", "CANCELLED"] as const;

function parseStream(value: unknown): RecurringStream | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    merchantKey: text(value.merchantKey),
    label: text(value.label),
    direction: value.direction === "INFLOW" ? "INFLOW" : "OUTFLOW",
    frequency: oneOf(value.frequency, frequencies) ?? "UNKNOWN",
    averageCents: numberOr(value.averageCents, 0),
    lastCents: numberOr(value.lastCents, 0),
    monthlyCents: numberOr(value.monthlyCents, 0),
    predictedNextDate: textOrNull(value.predictedNextDate),
    firstDate: text(value.firstDate),
    lastDate: text(value.lastDate),
    missingSince: textOrNull(value.missingSince),
    lifecycle: oneOf(value.lifecycle, lifecycleValues) ?? "ACTIVE",
    cancelledAt: textOrNull(value.cancelledAt),
    cancelEffective: textOrNull(value.cancelEffective),
    cancelNote: textOrNull(value.cancelNote),
    chargeCount: numberOr(value.chargeCount, 0),
    flags: listOf(value.flags, parseFlag),
    dismissedFlags: listOf(value.dismissedFlags, textOrNull),
    plaidStatus: text(value.plaidStatus),
    plaidActive: value.plaidActive === true,
    charges: listOf(value.charges, parseCharge),
  };
}

export function parseOverview(value: unknown): RecurringOverview {
  const body = isRecord(value) ? value : {};
  const totals = isRecord(body.totals) ? body.totals : {};
  return {
    streams: listOf(body.streams, parseStream),
    totals: {
      outflowMonthlyCents: numberOr(totals.outflowMonthlyCents, 0),
      inflowMonthlyCents: numberOr(totals.inflowMonthlyCents, 0),
      netMonthlyCents: numberOr(totals.netMonthlyCents, 0),
      alertCount: numberOr(totals.alertCount, 0),
    },
    today: text(body.today),
  };
}

function parsePoint(value: unknown): ForecastPoint | null {
  if (!isRecord(value) || typeof value.date !== "string") return null;
  const balanceCents = numberOrNull(value.balanceCents);
  return balanceCents === null ? null : { date: value.date, balanceCents };
}

function parseEvent(value: unknown): ForecastEvent | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    streamId: textOrNull(value.streamId),
    label: text(value.label),
    date: text(value.date),
    amountCents: numberOr(value.amountCents, 0),
    manual: value.manual === true,
  };
}

function parseAccount(value: unknown): ForecastAccount | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    institutionName: text(value.institutionName),
    name: text(value.name),
    mask: textOrNull(value.mask),
    points: listOf(value.points, parsePoint),
    events: listOf(value.events, parseEvent),
    lowest: parsePoint(value.lowest),
    undatedSources: numberOr(value.undatedSources, 0),
  };
}

export function parseForecast(value: unknown): Forecast {
  const body = isRecord(value) ? value : {};
  return {
    today: text(body.today),
    end: text(body.end),
    accounts: listOf(body.accounts, parseAccount),
  };
}

/* ---------- streams ---------- */

export async function fetchRecurring(): Promise<RecurringOverview> {
  return parseOverview(await apiRequest("/api/plaid/recurring"));
}

export async function refreshRecurring(): Promise<void> {
  await apiRequest("/api/plaid/recurring/refresh", { method: "POST" });
}

export type LifecycleChange = {
  lifecycle: StreamLifecycle;
  cancelEffective: string | null;
  cancelNote: string | null;
};

export async function saveLifecycle(streamId: string, change: LifecycleChange): Promise<void> {
  await jsonRequest(`/api/plaid/recurring/${path(streamId)}/lifecycle`, "PATCH", change);
}

export async function dismissFlag(streamId: string, flag: string): Promise<void> {
  await jsonRequest(`/api/plaid/recurring/${path(streamId)}/dismiss`, "POST", { flag });
}

export async function restoreFlag(streamId: string, flag: string): Promise<void> {
  await apiRequest(`/api/plaid/recurring/${path(streamId)}/dismiss/${path(flag)}`, {
    method: "DELETE",
  });
}

/* ---------- forecast ---------- */

export async function fetchForecast(): Promise<Forecast> {
  return parseForecast(await apiRequest("/api/plaid/forecast"));
}

export type EntryBody = { label: string; date: string; amountCents: number };

function entryPath(accountId: string, entryId: string): string {
  return `/api/plaid/forecast/${path(accountId)}/entries/${path(entryId)}`;
}

export async function saveForecastEntry(
  accountId: string,
  entryId: string,
  body: EntryBody,
): Promise<void> {
  await jsonRequest(entryPath(accountId, entryId), "PUT", body);
}

export async function removeForecastEntry(accountId: string, entryId: string): Promise<void> {
  await apiRequest(entryPath(accountId, entryId), { method: "DELETE" });
}
