// The transaction list's records, as GET /api/plaid/transactions answers them.
import type { SplitPart } from "../domain/spending";

// One part of a split transaction; the spending helpers read the same shape.
export type { SplitPart };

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
