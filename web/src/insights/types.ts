// The dashboard's and the reports' records, as the service answers them.

import type { CashFlowMonth } from "../domain/spending";
import type { NetWorthPoint } from "../ledger/netWorth";
import type {
  Bill,
  Commitments,
  ForecastPoint,
  SpendingPace,
  StreamDirection,
} from "../planning/types";

export type { Bill, CashFlowMonth, Commitments, ForecastPoint, SpendingPace, StreamDirection };

/** The net-worth history of one range, oldest point first. */
export type NetWorthHistory = {
  points: NetWorthPoint[];
  /** The first recorded day, or null while nothing is recorded. */
  trackingSince: string | null;
};

/** Twelve months ending with the current, partial one; oldest first. */
export type CashFlowHistory = { months: CashFlowMonth[]; today: string };

/** One month of the reports list. */
export type ReportMonth = {
  month: string;
  inCents: number;
  outCents: number;
  netCents: number;
  transactionCount: number;
  /** The month under way, shown as month to date. */
  partial: boolean;
  series: number[];
};

export type CategoryShift = {
  category: string;
  currentCents: number;
  /** The average of the three months before. */
  baselineCents: number;
  deltaCents: number;
};

export type Anomaly = {
  /** "new-merchant", or a kind for a charge far above the usual. */
  kind: string;
  transactionId: string;
  merchant: string;
  category: string | null;
  amountCents: number;
  typicalCents: number;
};

export type SubscriptionChange =
  | {
      kind: "price-change";
      streamId: string;
      label: string;
      direction: StreamDirection;
      oldCents: number;
      newCents: number;
    }
  | {
      kind: "new-stream";
      streamId: string;
      label: string;
      direction: StreamDirection;
      amountCents: number;
    }
  /** Any other kind: a stream that was expected and did not occur. */
  | {
      kind: "missed";
      streamId: string;
      label: string;
      direction: StreamDirection;
      expectedCents: number;
    };

export type RecapItem =
  | { kind: "over-budget"; category: string; overCents: number; limitCents: number }
  | { kind: "budgets-kept"; kept: number; total: number }
  | { kind: "savings-rate"; rate: number; netCents: number; inCents: number }
  | { kind: "net-worth"; changeCents: number }
  /** A kind this interface does not know: drawn as nothing. */
  | { kind: "other" };

export type ReportInsights = {
  month: string;
  partial: boolean;
  categoryShifts: CategoryShift[];
  anomalies: Anomaly[];
  subscriptionChanges: SubscriptionChange[];
  recap: RecapItem[];
};
