// The ledger's shared reading and calls: the transaction row and its page (the transactions list and
// the accounts registers read the same answer), and removing a manual transaction (the register
// and the transaction drawer both offer it).
import { isRecord, listOf, numberOr, numberOrNull, text, textOrNull } from "../api/answers";
import { apiRequest } from "../api/client";
import type { SplitPart, TransactionPage, TransactionRow, TransactionSummary } from "./types";

const path = encodeURIComponent;

function parseSplitPart(value: unknown): SplitPart | null {
  if (!isRecord(value)) return null;
  const amountCents = numberOrNull(value.amountCents);
  return amountCents === null ? null : { amountCents, category: textOrNull(value.category) };
}

export function parseRow(value: unknown): TransactionRow | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    date: text(value.date),
    name: text(value.name),
    merchantName: textOrNull(value.merchantName),
    amountCents: numberOr(value.amountCents, 0),
    pending: value.pending === true,
    accountId: text(value.accountId),
    accountName: text(value.accountName),
    accountMask: textOrNull(value.accountMask),
    accountType: text(value.accountType),
    institutionName: text(value.institutionName),
    category: textOrNull(value.category),
    userCategory: textOrNull(value.userCategory),
    logoUrl: textOrNull(value.logoUrl),
    merchantKey: textOrNull(value.merchantKey),
    splits: listOf(value.splits, parseSplitPart),
    origin: value.origin === "MANUAL" ? "MANUAL" : "PLAID",
  };
}

const emptySummary: TransactionSummary = {
  inCents: 0,
  outCents: 0,
  netCents: 0,
  transferCents: 0,
  count: 0,
  topCategories: [],
  uncategorizedCount: 0,
  uncategorizedOutCents: 0,
};

function parseSummary(value: unknown): TransactionSummary {
  if (!isRecord(value)) return emptySummary;
  return {
    inCents: numberOr(value.inCents, 0),
    outCents: numberOr(value.outCents, 0),
    netCents: numberOr(value.netCents, 0),
    transferCents: numberOr(value.transferCents, 0),
    count: numberOr(value.count, 0),
    topCategories: listOf(value.topCategories, (item) =>
      isRecord(item) && typeof item.category === "string"
        ? { category: item.category, cents: numberOr(item.cents, 0) }
        : null,
    ),
    uncategorizedCount: numberOr(value.uncategorizedCount, 0),
    uncategorizedOutCents: numberOr(value.uncategorizedOutCents, 0),
  };
}

export function parsePage(value: unknown): TransactionPage {
  if (!isRecord(value)) throw new Error("The service sent an unreadable list of transactions.");
  const rows = listOf(value.rows, parseRow);
  return {
    rows,
    total: numberOr(value.total, rows.length),
    page: numberOr(value.page, 1),
    pageSize: Math.max(1, numberOr(value.pageSize, rows.length || 1)),
    summary: parseSummary(value.summary),
  };
}

export async function deleteManualTransaction(transactionId: string): Promise<void> {
  await apiRequest(`/api/plaid/manual/transactions/${path(transactionId)}`, { method: "DELETE" });
}
