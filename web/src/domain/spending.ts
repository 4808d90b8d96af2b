// What counts as spending, transfers and cash flow, from transactions in integer cents.
import { topCategoryCount } from "./categories";
import { addMonths, type DateRange, monthKey } from "./dates";

/** Detailed categories under LOAN_PAYMENTS that move money between own accounts. */
export const transferLoanDetails = [
  "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
  "LOAN_PAYMENTS_OTHER_PAYMENT",
] as const;

export type SplitPart = { amountCents: number; category: string | null };

/** What the spending functions read of a transaction. */
export type SpendingTransaction = {
  amountCents: number;
  date: string;
  category?: string | null;
  categoryDetailed?: string | null;
  paired?: boolean | null;
  splits?: readonly SplitPart[] | null;
};

export type CategoryCents = { category: string; cents: number };

export type TransactionSummary = {
  inCents: number;
  outCents: number;
  netCents: number;
  transferCents: number;
  count: number;
  topCategories: CategoryCents[];
  uncategorizedCount: number;
  uncategorizedOutCents: number;
};

export type CashFlowMonth = {
  month: string;
  inCents: number;
  outCents: number;
  netCents: number;
  partial: boolean;
};

export function isTransferCategory(
  category: string | null | undefined,
  categoryDetailed: string | null | undefined,
): boolean {
  if (category === "TRANSFER_IN" || category === "TRANSFER_OUT") return true;
  return (
    category === "LOAN_PAYMENTS" &&
    (transferLoanDetails as readonly (string | null | undefined)[]).includes(categoryDetailed)
  );
}

/** A paired transaction, or an unsplit one in a transfer category; a split one never is. */
export function isTransfer(tx: SpendingTransaction): boolean {
  if (tx.paired) return true;
  return !tx.splits?.length && isTransferCategory(tx.category, tx.categoryDetailed);
}

export function transactionParts(tx: SpendingTransaction): readonly SplitPart[] {
  if (tx.splits?.length) return tx.splits;
  return [{ amountCents: tx.amountCents, category: tx.category ?? null }];
}

/** Money leaving the household as a positive number; 0 for income and transfers. */
export function outflowCents(tx: SpendingTransaction): number {
  if (tx.amountCents >= 0 || isTransfer(tx)) return 0;
  return -tx.amountCents;
}

export function outflowParts(
  tx: SpendingTransaction,
): { category: string | null; cents: number }[] {
  if (outflowCents(tx) === 0) return [];
  return transactionParts(tx).map((part) => ({
    category: part.category,
    cents: -part.amountCents,
  }));
}

export function summarizeSpending(
  transactions: readonly SpendingTransaction[],
  top: number = topCategoryCount,
): TransactionSummary {
  let inCents = 0;
  let outCents = 0;
  let transferCents = 0;
  let uncategorizedCount = 0;
  let uncategorizedOutCents = 0;
  const byCategory = new Map<string, number>();
  for (const tx of transactions) {
    if (isTransfer(tx)) {
      transferCents += Math.abs(tx.amountCents);
      continue;
    }
    if (tx.amountCents < 0) outCents -= tx.amountCents;
    else inCents += tx.amountCents;
    let uncategorized = false;
    for (const part of transactionParts(tx)) {
      const spending = part.amountCents < 0 ? -part.amountCents : 0;
      if (!part.category) {
        uncategorized = true;
        uncategorizedOutCents += spending;
      } else if (spending !== 0) {
        byCategory.set(part.category, (byCategory.get(part.category) ?? 0) + spending);
      }
    }
    if (uncategorized) uncategorizedCount += 1;
  }
  const topCategories = [...byCategory]
    .map(([category, cents]) => ({ category, cents }))
    .sort((a, b) => b.cents - a.cents)
    .slice(0, top);
  return {
    inCents,
    outCents,
    netCents: inCents - outCents,
    transferCents,
    count: transactions.length,
    topCategories,
    uncategorizedCount,
    uncategorizedOutCents,
  };
}

/** A transaction's money in and out for cash flow; null for future-dated ones and transfers. */
export function cashFlowContribution(
  tx: SpendingTransaction,
  today: string,
): { inCents: number; outCents: number } | null {
  if (tx.date > today || isTransfer(tx)) return null;
  return tx.amountCents >= 0
    ? { inCents: tx.amountCents, outCents: 0 }
    : { inCents: 0, outCents: -tx.amountCents };
}

/** Twelve months ending with today's, the oldest first. */
export function monthlyCashFlow(
  transactions: readonly SpendingTransaction[],
  today: string,
): CashFlowMonth[] {
  const current = monthKey(today);
  const months = new Map<string, { inCents: number; outCents: number }>();
  for (let n = -11; n <= 0; n++) months.set(addMonths(current, n), { inCents: 0, outCents: 0 });
  for (const tx of transactions) {
    const totals = months.get(monthKey(tx.date));
    const flow = totals && cashFlowContribution(tx, today);
    if (!totals || !flow) continue;
    totals.inCents += flow.inCents;
    totals.outCents += flow.outCents;
  }
  return [...months].map(([month, { inCents, outCents }]) => ({
    month,
    inCents,
    outCents,
    netCents: inCents - outCents,
    partial: month === current,
  }));
}

export function unallocatedCents(
  amountCents: number,
  parts: readonly { amountCents: number }[],
): number {
  return parts.reduce((rest, part) => rest - part.amountCents, amountCents);
}

/** The first rule a split breaks, or null when it is valid. */
export function validateSplit(
  amountCents: number,
  parts: readonly { amountCents: number }[],
): string | null {
  if (parts.length < 2) return "A split needs at least 2 parts";
  if (parts.some((part) => part.amountCents === 0)) return "Every part needs an amount";
  if (parts.some((part) => Math.sign(part.amountCents) !== Math.sign(amountCents))) {
    return "Every part must match the transaction direction";
  }
  if (unallocatedCents(amountCents, parts) !== 0)
    return "Parts must add up to the transaction amount";
  return null;
}

export function exportFileName(range: DateRange, extension: "csv" | "json"): string {
  let span = "";
  if (range.from && range.to) span = `-${range.from}-to-${range.to}`;
  else if (range.from) span = `-since-${range.from}`;
  else if (range.to) span = `-through-${range.to}`;
  return `talvik-transactions${span}.${extension}`;
}
