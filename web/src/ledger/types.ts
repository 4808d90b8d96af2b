// The ledger's records, as GET /api/plaid/transactions answers them: read by the transactions
// list and by the accounts pages' registers.
import type { SplitPart, TransactionSummary } from "../domain/spending";

// One part of a split transaction; the spending helpers read the same shape.
export type { SplitPart, TransactionSummary };

export type TransactionOrigin = "PLAID" | "MANUAL";

/** One transaction of a list. */
export type TransactionRow = {
  id: string;
  /** Posting date, the day group. */
  date: string;
  /** The bank's description. */
  name: string;
  /** Shown in place of `name` when present. */
  merchantName: string | null;
  /** Negative is money leaving the household. */
  amountCents: number;
  pending: boolean;
  accountId: string;
  accountName: string;
  accountMask: string | null;
  accountType: string;
  institutionName: string;
  /** The user's choice, else the bank's code; null is uncategorised. */
  category: string | null;
  /** Null when the bank's category applies. */
  userCategory: string | null;
  logoUrl: string | null;
  /** What merchant rules match on. */
  merchantKey: string | null;
  /** Empty unless the transaction is split. */
  splits: SplitPart[];
  origin: TransactionOrigin;
};

/** One page of the list, with the summary of the whole filtered set. */
export type TransactionPage = {
  rows: TransactionRow[];
  total: number;
  page: number;
  pageSize: number;
  summary: TransactionSummary;
};
