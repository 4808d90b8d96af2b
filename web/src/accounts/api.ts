// The accounts area's service calls: bank connections, link tokens and sessions, manual
// accounts with their values, register and secured debts. Every answer is read before use.
import { isRecord, listOf, numberOr, numberOrNull, oneOf, text, textOrNull } from "../api/answers";
import { apiRequest, jsonRequest, withQuery } from "../api/client";
import {
  type ManualDetails,
  manualKinds,
  propertyDetailKeys,
  vehicleDetailKeys,
} from "../domain/accounts";
import { parsePage } from "../ledger/api";
import type { TransactionRow } from "../ledger/types";
import type {
  Account,
  HostedLinkToken,
  ManualAccount,
  ManualAccountInput,
  ManualGroup,
  PlaidItem,
  SecuredDebt,
  ValueEntry,
} from "./types";

const path = encodeURIComponent;

/* ---------- reading answers ---------- */

function parseAccount(value: unknown): Account | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    type: text(value.type) || "other",
    subtype: textOrNull(value.subtype),
    mask: textOrNull(value.mask),
    currentCents: numberOrNull(value.currentCents),
    availableCents: numberOrNull(value.availableCents),
    interestRateBps: numberOrNull(value.interestRateBps),
  };
}

function parseItem(value: unknown): PlaidItem | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  const accounts = listOf(value.accounts, parseAccount);
  return {
    id: value.id,
    institutionName: text(value.institutionName),
    status: text(value.status),
    newAccountsAvailable: value.newAccountsAvailable === true,
    consentExpiresAt: textOrNull(value.consentExpiresAt),
    accountCount: numberOr(value.accountCount, accounts.length),
    lastSyncedAt: textOrNull(value.lastSyncedAt),
    accounts,
  };
}

export function parseItems(value: unknown): PlaidItem[] {
  if (!Array.isArray(value)) throw new Error("The service sent an unreadable list of banks.");
  return listOf(value, parseItem);
}

const detailKeys = [...propertyDetailKeys, ...vehicleDetailKeys];

function parseDetailsAnswer(value: unknown): ManualDetails | null {
  if (!isRecord(value)) return null;
  const details: ManualDetails = {};
  for (const key of detailKeys) {
    const field = value[key];
    if (typeof field === "string" || typeof field === "number") details[key] = field;
  }
  return details;
}

function parseSecuredDebt(value: unknown): SecuredDebt | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    institutionName: text(value.institutionName),
    currentCents: numberOrNull(value.currentCents),
    interestRateBps: numberOrNull(value.interestRateBps),
  };
}

function parseManualAccount(value: unknown): ManualAccount | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    kind: oneOf(value.kind, manualKinds) ?? "OTHER",
    type: text(value.type) || "other",
    balanceMode: value.balanceMode === "LEDGER" ? "LEDGER" : "VALUATION",
    currentCents: numberOrNull(value.currentCents),
    details: parseDetailsAnswer(value.details),
    securedDebts: listOf(value.securedDebts, parseSecuredDebt),
    equityCents: numberOrNull(value.equityCents),
  };
}

function parseGroup(value: unknown): ManualGroup | null {
  if (!isRecord(value)) return null;
  const kind = oneOf(value.kind, manualKinds);
  if (!kind) return null;
  return {
    kind,
    label: text(value.label),
    totalCents: numberOr(value.totalCents, 0),
    accounts: listOf(value.accounts, parseManualAccount),
  };
}

export function parseGroups(value: unknown): ManualGroup[] {
  if (!Array.isArray(value)) throw new Error("The service sent an unreadable list of accounts.");
  return listOf(value, parseGroup);
}

/** Without a token there is no session to follow, so no address either: the link then fails. */
export function parseLinkToken(value: unknown): HostedLinkToken {
  if (!isRecord(value)) throw new Error("The service sent no link token.");
  const linkToken = text(value.linkToken);
  return { linkToken, hostedLinkUrl: linkToken ? text(value.hostedLinkUrl) : "" };
}

function parseValue(value: unknown): ValueEntry | null {
  if (!isRecord(value) || typeof value.date !== "string") return null;
  const cents = numberOrNull(value.valueCents);
  return cents === null ? null : { date: value.date, valueCents: cents };
}

/** One page of an account's register. */
export type RegisterPage = { rows: TransactionRow[]; total: number };

/* ---------- bank connections ---------- */

export async function fetchItems(): Promise<PlaidItem[]> {
  return parseItems(await apiRequest("/api/plaid/items"));
}

export async function syncItem(itemId: string): Promise<void> {
  await apiRequest(`/api/plaid/items/${path(itemId)}/sync`, { method: "POST" });
}

export async function resyncItem(itemId: string): Promise<void> {
  await apiRequest(`/api/plaid/items/${path(itemId)}/resync`, { method: "POST" });
}

export async function disconnectItem(itemId: string): Promise<void> {
  await apiRequest(`/api/plaid/items/${path(itemId)}`, { method: "DELETE" });
}

/* ---------- bank links ---------- */

export async function requestLinkToken(): Promise<HostedLinkToken> {
  return parseLinkToken(await jsonRequest("/api/plaid/link-token", "POST", { hosted: true }));
}

export async function requestRelinkToken(
  itemId: string,
  accountSelection: boolean,
): Promise<HostedLinkToken> {
  return parseLinkToken(
    await jsonRequest(`/api/plaid/items/${path(itemId)}/link-token`, "POST", {
      accountSelection,
      hosted: true,
    }),
  );
}

/** The session's status as the service says it; anything else than the two ends is undecided. */
export async function fetchLinkSessionStatus(linkToken: string): Promise<string> {
  const answer = await apiRequest(`/api/plaid/link-sessions/${path(linkToken)}`);
  return isRecord(answer) ? text(answer.status) : "";
}

/* ---------- manual accounts ---------- */

export async function fetchManualGroups(): Promise<ManualGroup[]> {
  return parseGroups(await apiRequest("/api/plaid/manual/accounts"));
}

export async function createManualAccount(input: ManualAccountInput): Promise<void> {
  await jsonRequest("/api/plaid/manual/accounts", "POST", input);
}

export async function updateManualAccount(
  accountId: string,
  body: { name: string; details?: ManualDetails | null },
): Promise<void> {
  await jsonRequest(`/api/plaid/manual/accounts/${path(accountId)}`, "PATCH", body);
}

export async function deleteManualAccount(accountId: string): Promise<void> {
  await apiRequest(`/api/plaid/manual/accounts/${path(accountId)}`, { method: "DELETE" });
}

export async function fetchValues(accountId: string): Promise<ValueEntry[]> {
  const answer = await apiRequest(`/api/plaid/manual/accounts/${path(accountId)}/values`);
  if (!Array.isArray(answer)) throw new Error("The service sent an unreadable value history.");
  return listOf(answer, parseValue);
}

export async function putValue(accountId: string, valueCents: number, date: string): Promise<void> {
  await jsonRequest(`/api/plaid/manual/accounts/${path(accountId)}/value`, "PUT", {
    valueCents,
    date,
  });
}

export async function deleteValue(accountId: string, date: string): Promise<void> {
  await apiRequest(`/api/plaid/manual/accounts/${path(accountId)}/values/${path(date)}`, {
    method: "DELETE",
  });
}

export async function fetchRegisterPage(accountId: string, page: number): Promise<RegisterPage> {
  const { rows, total } = parsePage(
    await apiRequest(withQuery("/api/plaid/transactions", { accountId, sort: "date_desc", page })),
  );
  return { rows, total };
}

export type ManualTransactionFields = { date: string; name: string; amountCents: number };

export async function addManualTransaction(
  accountId: string,
  fields: ManualTransactionFields,
): Promise<void> {
  await jsonRequest("/api/plaid/manual/transactions", "POST", { accountId, ...fields });
}

export async function updateManualTransaction(
  transactionId: string,
  fields: ManualTransactionFields,
): Promise<void> {
  await jsonRequest(`/api/plaid/manual/transactions/${path(transactionId)}`, "PATCH", fields);
}

export async function linkSecuredDebt(assetId: string, debtId: string): Promise<void> {
  await apiRequest(`/api/plaid/manual/accounts/${path(assetId)}/secured/${path(debtId)}`, {
    method: "PUT",
  });
}

export async function unlinkSecuredDebt(assetId: string, debtId: string): Promise<void> {
  await apiRequest(`/api/plaid/manual/accounts/${path(assetId)}/secured/${path(debtId)}`, {
    method: "DELETE",
  });
}
