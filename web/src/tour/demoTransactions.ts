// The tour's transactions: the recent list, the six months of history the planning figures read,
// and the transaction list's answer.
import { addDays } from "../domain/dates";
import { type SpendingTransaction, summarizeSpending } from "../domain/spending";
import { compareKeys } from "../planning/textOrder";
import type { TransactionPage, TransactionRow } from "../transactions/types";
import {
  DEMO_CARD,
  DEMO_CHECKING,
  DEMO_SEEDS,
  type DemoSeed,
  demoBank,
  demoCardIssuer,
  demoToday,
} from "./demoSeeds";

/** How many earlier months the history repeats the recent list for, besides this one. */
const historyMonths = 5;
const historyStepDays = 30;
const listPageSize = 25;

/** "demo-trader-joe-s-2024-03-05" for Trader Joe's on that date. */
export function demoRowId(name: string, date: string): string {
  return `demo-${name.toLowerCase().replace(/[^a-z]+/g, "-")}-${date}`;
}

/** Pay and monthly bills go through checking; everyday spending goes on the card. */
export function demoRow(seed: DemoSeed, date: string): TransactionRow {
  const onChecking = seed.amountCents > 0 || seed.monthly === true;
  const account = onChecking ? DEMO_CHECKING : DEMO_CARD;
  return {
    id: demoRowId(seed.name, date),
    date,
    name: seed.name,
    merchantName: seed.merchant,
    amountCents: seed.amountCents,
    pending: seed.offset === -1,
    accountId: account.id,
    accountName: account.name,
    accountMask: account.mask,
    accountType: account.type,
    institutionName: onChecking ? demoBank : demoCardIssuer,
    category: seed.category,
    userCategory: null,
    logoUrl: null,
    merchantKey: seed.merchant.toLowerCase(),
    splits: [],
    origin: "PLAID",
  };
}

/** The fifteen recent transactions, newest first. */
export function demoRows(): TransactionRow[] {
  const today = demoToday();
  return DEMO_SEEDS.map((seed) => demoRow(seed, addDays(today, seed.offset)));
}

function spendingOf(
  tx: Pick<SpendingTransaction, "amountCents" | "date" | "category">,
): SpendingTransaction {
  return {
    amountCents: tx.amountCents,
    date: tx.date,
    category: tx.category,
    categoryDetailed: null,
    paired: false,
    splits: [],
  };
}

/** The recent list repeated every 30 days back over six months, seed by seed. */
export function demoHistory(): SpendingTransaction[] {
  const today = demoToday();
  return DEMO_SEEDS.flatMap((seed) =>
    Array.from({ length: historyMonths + 1 }, (_, r) =>
      spendingOf({
        amountCents: seed.amountCents,
        date: addDays(today, seed.offset - historyStepDays * r),
        category: seed.category,
      }),
    ),
  );
}

function matches(row: TransactionRow, query: string, category: string | null): boolean {
  if (category && row.category !== category) return false;
  if (!query) return true;
  return [row.name, row.merchantName, row.category].some((field) =>
    field?.toLowerCase().includes(query),
  );
}

/** The transaction list's answer: one page holding every match, whatever page was asked for. */
export function demoTransactionPage(
  search: string | null,
  category: string | null,
): TransactionPage {
  const query = (search ?? "").trim().toLowerCase();
  const rows = demoRows()
    .filter((row) => matches(row, query, category))
    .sort((a, b) => compareKeys(b.date, a.date));
  return {
    rows,
    total: rows.length,
    page: 1,
    pageSize: listPageSize,
    summary: summarizeSpending(rows.map(spendingOf)),
  };
}
