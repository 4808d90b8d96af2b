// The budgets page's service calls: one month of budgets, a limit saved, and a card's top
// transactions. Every answer is read before use.
import { isRecord, listOf, numberOr, text, textOrNull } from "../api/answers";
import { apiRequest, jsonRequest } from "../api/client";
import type { BudgetLine, BudgetMonth, UnbudgetedLine } from "../planning/types";

function parseLine(value: unknown): BudgetLine | null {
  if (!isRecord(value) || typeof value.category !== "string") return null;
  const limitCents = numberOr(value.limitCents, 0);
  const spentCents = numberOr(value.spentCents, 0);
  return {
    category: value.category,
    limitCents,
    spentCents,
    remainingCents: numberOr(value.remainingCents, limitCents - spentCents),
    over: value.over === true,
  };
}

function parseUnbudgeted(value: unknown): UnbudgetedLine | null {
  if (!isRecord(value)) return null;
  return { category: textOrNull(value.category), spentCents: numberOr(value.spentCents, 0) };
}

export function parseBudgetMonth(value: unknown): BudgetMonth {
  const body = isRecord(value) ? value : {};
  return {
    month: text(body.month),
    today: text(body.today),
    current: body.current === true,
    dayOfMonth: numberOr(body.dayOfMonth, 0),
    daysInMonth: numberOr(body.daysInMonth, 30),
    budgeted: listOf(body.budgeted, parseLine),
    unbudgeted: listOf(body.unbudgeted, parseUnbudgeted),
    budgetedLimitCents: numberOr(body.budgetedLimitCents, 0),
    budgetedSpentCents: numberOr(body.budgetedSpentCents, 0),
    unbudgetedSpentCents: numberOr(body.unbudgetedSpentCents, 0),
    totalSpentCents: numberOr(body.totalSpentCents, 0),
    categories: listOf(body.categories, textOrNull),
  };
}

export async function fetchBudgetMonth(month: string): Promise<BudgetMonth> {
  return parseBudgetMonth(
    await apiRequest(`/api/plaid/budgets?month=${encodeURIComponent(month)}`),
  );
}

/** A save's answer as the month; null when it names no month, which is no news. */
export function parseBudgetMonthAnswer(value: unknown): BudgetMonth | null {
  return isRecord(value) && text(value.month) !== "" ? parseBudgetMonth(value) : null;
}

export async function saveBudget(
  category: string,
  month: string,
  limitCents: number | null,
): Promise<BudgetMonth | null> {
  return parseBudgetMonthAnswer(
    await jsonRequest("/api/plaid/budgets", "PUT", { category, month, limitCents }),
  );
}

export type CardTransaction = { id: string; label: string; amountCents: number };
export type CardTransactions = { rows: CardTransaction[]; total: number };

function parseCardRow(value: unknown): CardTransaction | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    label: textOrNull(value.merchantName) || text(value.name),
    amountCents: numberOr(value.amountCents, 0),
  };
}

/** A card's transactions, `query` being the list filter of its category and month. */
export async function fetchCardTransactions(query: string): Promise<CardTransactions> {
  const body: unknown = await apiRequest(`/api/plaid/transactions?${query}`);
  const page = isRecord(body) ? body : {};
  return { rows: listOf(page.rows, parseCardRow), total: numberOr(page.total, 0) };
}
