// The tour's bank connections and its net-worth history.
import type { PlaidItem } from "../accounts/types";
import { oneOf } from "../api/answers";
import { addDays, periodLengths } from "../domain/dates";
import type { NetWorthHistory } from "../insights/types";
import { type NetWorthPoint, type NetWorthRange, netWorthRanges } from "../ledger/netWorth";
import { roundHalfUp } from "../planning/rounding";
import {
  DEMO_CARD,
  DEMO_CHECKING,
  DEMO_SAVINGS,
  demoBank,
  demoCardIssuer,
  demoToday,
} from "./demoSeeds";

export function demoItems(): PlaidItem[] {
  const connection = {
    status: "ACTIVE",
    lastSyncedAt: new Date().toISOString(),
    consentExpiresAt: null,
    newAccountsAvailable: false,
  };
  return [
    {
      id: "demo-chase",
      institutionName: demoBank,
      ...connection,
      accountCount: 2,
      accounts: [DEMO_CHECKING, DEMO_SAVINGS],
    },
    {
      id: "demo-amex",
      institutionName: demoCardIssuer,
      ...connection,
      accountCount: 1,
      accounts: [DEMO_CARD],
    },
  ];
}

/** Days of history per range; "all" reaches a little past a year. */
const rangeDays = { ...periodLengths, all: 420 } as const satisfies Record<NetWorthRange, number>;

const assetRiseCents = 240_000;
const assetWobbleCents = 9_000;
const debtBaseCents = DEMO_CARD.currentCents;
const debtFallCents = 22_000;

/**
 * A steady climb to today's balances with a gentle wobble, over n + 1 days; a missing or
 * unknown range reads as one month.
 */
export function demoNetWorth(range: string | null): NetWorthHistory {
  // The query text is untrusted: anything but a known range must not reach the sums as NaN.
  const n = rangeDays[oneOf(range, netWorthRanges) ?? "1m"];
  const today = demoToday();
  const assetsNow = DEMO_CHECKING.currentCents + DEMO_SAVINGS.currentCents;
  const points = Array.from({ length: n + 1 }, (_, i): NetWorthPoint => {
    const toGo = 1 - i / n;
    const assetCents = roundHalfUp(
      assetsNow - toGo * assetRiseCents + Math.sin(i / 5) * assetWobbleCents,
    );
    const debtCents = roundHalfUp(debtBaseCents + toGo * debtFallCents);
    return { date: addDays(today, i - n), netCents: assetCents - debtCents, assetCents, debtCents };
  });
  return { points, trackingSince: points[0]?.date ?? null };
}
