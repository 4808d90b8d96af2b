// The transactions area's service calls: the list, one transaction with its splits, notes and
// pairs, the review of ambiguous transfers, categories and merchant rules, bulk changes and
// the export. Every answer is read before use; every id in a path is encoded.
import { isRecord, listOf, numberOr, text, textOrNull } from "../api/answers";
import { apiRequest, apiUrl, jsonRequest } from "../api/client";
import { authInit } from "../api/tokens";
import { parsePage, parseRow } from "../ledger/api";
import { queryString } from "./query";
import type {
  CategoryInfo,
  Counterparty,
  MerchantOption,
  PairCandidate,
  PairSide,
  Rule,
  SplitPart,
  TransactionDetail,
  TransactionLocation,
  TransactionPage,
  TransactionQuery,
} from "./types";

const path = encodeURIComponent;

/* ---------- reading answers ---------- */

function parseLocation(value: unknown): TransactionLocation | null {
  if (!isRecord(value)) return null;
  return {
    address: textOrNull(value.address),
    storeNumber: textOrNull(value.storeNumber),
    city: textOrNull(value.city),
    region: textOrNull(value.region),
    postalCode: textOrNull(value.postalCode),
  };
}

function parseCounterparty(value: unknown): Counterparty | null {
  if (!isRecord(value) || typeof value.name !== "string") return null;
  return { name: value.name, type: text(value.type), logoUrl: textOrNull(value.logoUrl) };
}

export function parseDetail(value: unknown): TransactionDetail {
  const row = parseRow(value);
  if (!row || !isRecord(value)) throw new Error("The service sent an unreadable transaction.");
  const paired = value.pairedWith;
  return {
    ...row,
    website: textOrNull(value.website),
    authorizedDate: textOrNull(value.authorizedDate),
    authorizedDatetime: textOrNull(value.authorizedDatetime),
    paymentChannel: textOrNull(value.paymentChannel),
    categoryDetailed: textOrNull(value.categoryDetailed),
    pairId: textOrNull(value.pairId),
    pairedWith: isRecord(paired)
      ? {
          accountName: text(paired.accountName),
          date: text(paired.date),
          amountCents: numberOr(paired.amountCents, 0),
        }
      : null,
    location: parseLocation(value.location),
    counterparties: listOf(value.counterparties, parseCounterparty),
    originalDescription: textOrNull(value.originalDescription),
    note: textOrNull(value.note),
    hidden: value.hidden === true,
  };
}

function parseCategoryInfo(value: unknown): CategoryInfo | null {
  if (!isRecord(value) || typeof value.name !== "string") return null;
  return {
    name: value.name,
    custom: value.custom === true,
    transactionCount: numberOr(value.transactionCount, 0),
    ruleCount: numberOr(value.ruleCount, 0),
  };
}

function parseRule(value: unknown): Rule | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    merchantKey: text(value.merchantKey),
    label: text(value.label),
    category: text(value.category),
    matchCount: numberOr(value.matchCount, 0),
  };
}

function parseMerchant(value: unknown): MerchantOption | null {
  if (!isRecord(value) || typeof value.merchantKey !== "string") return null;
  return {
    merchantKey: value.merchantKey,
    label: text(value.label) || value.merchantKey,
    transactionCount: numberOr(value.transactionCount, 0),
  };
}

function parsePairSide(value: unknown): PairSide | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    accountName: text(value.accountName),
    date: text(value.date),
    amountCents: numberOr(value.amountCents, 0),
  };
}

function parseCandidate(value: unknown): PairCandidate | null {
  if (!isRecord(value)) return null;
  const outflow = parsePairSide(value.outflow);
  return outflow ? { outflow, inflows: listOf(value.inflows, parsePairSide) } : null;
}

function list<T>(value: unknown, read: (item: unknown) => T | null, what: string): T[] {
  if (!Array.isArray(value)) throw new Error(`The service sent an unreadable list of ${what}.`);
  return listOf(value, read);
}

/* ---------- the list ---------- */

export async function fetchTransactions(query: TransactionQuery): Promise<TransactionPage> {
  return parsePage(await apiRequest(`/api/plaid/transactions${queryString(query)}`));
}

export async function fetchCategories(): Promise<string[]> {
  return list(await apiRequest("/api/plaid/categories"), textOrNull, "categories");
}

export async function bulkCategorize(
  ids: readonly string[],
  userCategory: string,
): Promise<{ skipped: number }> {
  const answer = await jsonRequest("/api/plaid/transactions/bulk", "PATCH", { ids, userCategory });
  return { skipped: isRecord(answer) ? numberOr(answer.skipped, 0) : 0 };
}

/* ---------- one transaction ---------- */

const transactionPath = (id: string) => `/api/plaid/transactions/${path(id)}`;

export async function fetchTransaction(id: string): Promise<TransactionDetail> {
  return parseDetail(await apiRequest(transactionPath(id)));
}

export type TransactionChange =
  { userCategory: string | null } | { hidden: boolean } | { note: string };

/** A write's answer as the transaction it changed; null when it holds none, which is no news. */
export function parseDetailAnswer(value: unknown): TransactionDetail | null {
  return parseRow(value) ? parseDetail(value) : null;
}

export async function updateTransaction(
  id: string,
  change: TransactionChange,
): Promise<TransactionDetail | null> {
  return parseDetailAnswer(await jsonRequest(transactionPath(id), "PATCH", change));
}

export async function saveSplit(id: string, parts: SplitPart[]): Promise<TransactionDetail | null> {
  return parseDetailAnswer(await jsonRequest(`${transactionPath(id)}/splits`, "PUT", { parts }));
}

export async function removeSplit(id: string): Promise<void> {
  await apiRequest(`${transactionPath(id)}/splits`, { method: "DELETE" });
}

/* ---------- transfer pairs ---------- */

export async function fetchReviewList(): Promise<PairCandidate[]> {
  return list(
    await apiRequest("/api/plaid/transactions/pairs/review"),
    parseCandidate,
    "transfers",
  );
}

export async function pairTransfer(outflowId: string, inflowId: string): Promise<void> {
  await jsonRequest("/api/plaid/transactions/pairs", "POST", { outflowId, inflowId });
}

export async function unpairTransfer(pairId: string): Promise<void> {
  await apiRequest(`/api/plaid/transactions/pairs/${path(pairId)}`, { method: "DELETE" });
}

/* ---------- categories and rules ---------- */

export async function fetchRules(): Promise<Rule[]> {
  return list(await apiRequest("/api/plaid/rules"), parseRule, "rules");
}

export async function fetchCategoryDetails(): Promise<CategoryInfo[]> {
  return list(await apiRequest("/api/plaid/categories/detail"), parseCategoryInfo, "categories");
}

export async function fetchMerchants(): Promise<MerchantOption[]> {
  return list(await apiRequest("/api/plaid/merchants"), parseMerchant, "merchants");
}

/** Creates a category; answers the name the service stored. */
export async function createCategory(name: string): Promise<string> {
  const answer = await jsonRequest("/api/plaid/categories", "POST", { name });
  return isRecord(answer) && typeof answer.name === "string" ? answer.name : name;
}

export async function deleteCategory(name: string): Promise<void> {
  await jsonRequest("/api/plaid/categories", "DELETE", { name });
}

export type NewRule = { merchantKey: string; label: string; category: string };

export async function createRule(rule: NewRule): Promise<void> {
  await jsonRequest("/api/plaid/rules", "POST", rule);
}

export async function moveRule(id: string, category: string): Promise<void> {
  await jsonRequest(`/api/plaid/rules/${path(id)}`, "PATCH", { category });
}

export async function deleteRule(id: string): Promise<void> {
  await apiRequest(`/api/plaid/rules/${path(id)}`, { method: "DELETE" });
}

/* ---------- export ---------- */

/** The export's answer: its bytes, or the status of a refusal. */
export type ExportAnswer = { ok: true; body: Blob } | { ok: false; status: number };

/**
 * Fetches an export with the session's credentials, straight from the page's fetch: not through
 * apiRequest, to keep the bytes, and leaving the offline flag alone, as the menu reports its own
 * failures. Looked up at each call: the product tour swaps the page's fetch while it runs.
 */
export async function fetchExport(exportPath: string): Promise<ExportAnswer> {
  const response = await window.fetch(apiUrl(exportPath), authInit());
  if (!response.ok) return { ok: false, status: response.status };
  return { ok: true, body: await response.blob() };
}
