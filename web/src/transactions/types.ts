// The transactions area's records, as its endpoints answer them.
import type { TransactionSummary } from "../domain/spending";
import type { TransactionRow } from "../ledger/types";

// The row, its page and its parts are shared with the accounts pages; the area reads them here too.
export type {
  SplitPart,
  TransactionOrigin,
  TransactionPage,
  TransactionRow,
} from "../ledger/types";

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
