// The transaction list's records, as GET /api/plaid/transactions answers them.
import type { SplitPart, TransactionSummary } from "../domain/spending";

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

/** One category of the detailed category list. */
export type CategoryInfo = {
  /** A bank code in upper case with underscores, or the household's own text. */
  name: string;
  /** True for the household's own. */
  custom: boolean;
  transactionCount: number;
  ruleCount: number;
};

/** A merchant rule: routes a merchant's transactions into a category. */
export type Rule = {
  id: string;
  merchantKey: string;
  /** The merchant as shown. */
  label: string;
  category: string;
  matchCount: number;
};

/** A merchant a rule can be created for. */
export type MerchantOption = { merchantKey: string; label: string; transactionCount: number };

/** The other side of a paired transfer. */
export type PairedSide = { accountName: string; date: string; amountCents: number };

export type TransactionLocation = {
  address?: string | null;
  storeNumber?: string | null;
  city?: string | null;
  region?: string | null;
  postalCode?: string | null;
};

export type Counterparty = { name: string; type: string; logoUrl: string | null };

/** The full record of one transaction, as the detail drawer shows it. */
export type TransactionDetail = TransactionRow & {
  website: string | null;
  authorizedDate: string | null;
  authorizedDatetime: string | null;
  paymentChannel: string | null;
  categoryDetailed: string | null;
  pairId: string | null;
  pairedWith: PairedSide | null;
  location: TransactionLocation | null;
  counterparties: Counterparty[];
  originalDescription: string | null;
  note: string | null;
  hidden: boolean;
};

/** A part of a split while it is edited: the amount is the text as typed. */
export type SplitDraft = { category: string | null; amount: string };

export type { TransactionSummary };

/** The list endpoint's query; every key is optional. */
export type TransactionQuery = {
  search?: string;
  category?: string;
  accountId?: string;
  from?: string;
  to?: string;
  uncategorized?: boolean;
  page?: number;
  sort?: TransactionSort;
};

export const transactionSorts = ["date_desc", "date_asc"] as const;
export type TransactionSort = (typeof transactionSorts)[number];

/** The filters the filter bar sets. */
export type TransactionFilters = {
  search?: string;
  accountId?: string;
  category?: string;
  sort?: TransactionSort;
};

/** One page of the list, with the summary of the whole filtered set. */
export type TransactionPage = {
  rows: TransactionRow[];
  total: number;
  page: number;
  pageSize: number;
  summary: TransactionSummary;
};

export type DayGroup = { date: string; netCents: number; rows: TransactionRow[] };

/** One transaction of a transfer candidate. */
export type PairSide = {
  id: string;
  name: string;
  accountName: string;
  date: string;
  amountCents: number;
};

/** An outflow with more than one matching inflow. */
export type PairCandidate = { outflow: PairSide; inflows: PairSide[] };

export type ExportFormat = "csv" | "json";
