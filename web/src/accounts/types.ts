// The bank-connection and manual-account records, as the service answers them.
import type { BalanceMode, DebtKind, ManualDetails, ManualKind } from "../domain/accounts";

export type ItemStatus = "ACTIVE" | "LOGIN_REQUIRED" | "PENDING_EXPIRATION" | "REVOKED";

/** One financial account; a manual account takes this shape through `manualAsAccount`. */
export type Account = {
  id: string;
  name: string;
  /** "depository", "credit", "loan", "investment", …; "credit" and "loan" are debts. */
  type: string;
  subtype: string | null;
  mask: string | null;
  /** For a debt the positive amount owed; null when no value is recorded. */
  currentCents: number | null;
  availableCents: number | null;
  interestRateBps: number | null;
};

/** One bank connection. */
export type PlaidItem = {
  id: string;
  institutionName: string;
  /** A status this interface does not know reads as active. */
  status: ItemStatus | string;
  newAccountsAvailable: boolean;
  consentExpiresAt: string | null;
  accountCount: number;
  lastSyncedAt: string | null;
  accounts: Account[];
};

/** A debt that secures a property or vehicle. */
export type SecuredDebt = {
  id: string;
  name: string;
  institutionName: string;
  currentCents: number | null;
  interestRateBps: number | null;
};

export type ManualAccount = {
  id: string;
  name: string;
  kind: ManualKind;
  type: string;
  balanceMode: BalanceMode;
  currentCents: number | null;
  details: ManualDetails | null;
  securedDebts: SecuredDebt[];
  equityCents: number | null;
};

/** The manual accounts of one kind. */
export type ManualGroup = {
  kind: ManualKind;
  label: string;
  totalCents: number;
  accounts: ManualAccount[];
};

/** One dated value of a valued account. */
export type ValueEntry = { date: string; valueCents: number };

/** The asset a debt already secures. */
export type SecuringAsset = { id: string; name: string };

/** The terms of a debt that the wizard sends. */
export type Liability = {
  kind: DebtKind;
  interestRateBps: number | null;
  minimumPaymentCents: number | null;
  nextDueDate: string | null;
};

/** The body of a new manual account. */
export type ManualAccountInput = {
  name: string;
  kind: ManualKind;
  balanceMode: BalanceMode;
  openingBalanceCents?: number;
  openingDate?: string;
  valueCents?: number;
  valueDate?: string;
  liability?: Liability;
  details?: ManualDetails;
  securedByDebtIds?: string[];
  loan?: { name: string; valueCents: number; valueDate: string; liability: Liability };
};

/** Where a bank link is done: the session's token and the hosted page. */
export type HostedLinkToken = { linkToken: string; hostedLinkUrl: string };

export type LinkOutcome = "linked" | "failed" | "cancelled";
