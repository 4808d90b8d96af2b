// Records for the insight cards' tests: a full record with only what a case names changed.
import type { SpendingPace } from "./types";

export function paceRecord(fields: Partial<SpendingPace> = {}): SpendingPace {
  return {
    month: "2026-09",
    dayOfMonth: 12,
    daysInMonth: 30,
    spentCents: 500_00,
    typicalToDateCents: 400_00,
    typicalMonthCents: 1_000_00,
    projectedCents: 1_100_00,
    today: "2026-09-12",
    ...fields,
  };
}
