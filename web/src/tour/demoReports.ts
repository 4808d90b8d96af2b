// The tour's monthly reports: the list of months and one month's insights.
import { addDays, monthKey } from "../domain/dates";
import { monthlyCashFlow } from "../domain/spending";
import type { ReportInsights, ReportMonth } from "../insights/types";
import { compareKeys } from "../planning/textOrder";
import { DEMO_SEEDS, demoToday } from "./demoSeeds";
import { demoHistory, demoRowId } from "./demoTransactions";

/** Twelve months of cash flow from the history, newest first. */
export function demoReportMonths(): { months: ReportMonth[] } {
  const months = monthlyCashFlow(demoHistory(), demoToday()).map(
    ({ month, inCents, outCents, netCents, partial }): ReportMonth => ({
      month,
      inCents,
      outCents,
      netCents,
      // Every month shows the size of the recent list; the figure is only a label.
      transactionCount: DEMO_SEEDS.length,
      partial,
      series: [inCents, outCents],
    }),
  );
  return { months: months.sort((a, b) => compareKeys(b.month, a.month)) };
}

/** The same insights for any month; only the month and whether it is under way change. */
export function demoReportInsights(month: string): ReportInsights {
  const today = demoToday();
  return {
    month,
    partial: month === monthKey(today),
    categoryShifts: [
      { category: "Dining", currentCents: 3_725, baselineCents: 2_150, deltaCents: 1_575 },
      { category: "Groceries", currentCents: 14_635, baselineCents: 16_800, deltaCents: -2_165 },
    ],
    anomalies: [
      {
        kind: "large-transaction",
        transactionId: demoRowId("Whole Foods Market", addDays(today, -2)),
        merchant: "Whole Foods",
        category: "Groceries",
        amountCents: -8_420,
        typicalCents: -5_900,
      },
      {
        // A first visit has no category figure and no typical charge to compare with.
        kind: "new-merchant",
        transactionId: demoRowId("Drip Coffee Roasters", addDays(today, -16)),
        merchant: "Drip Coffee Roasters",
        category: null,
        amountCents: -540,
        typicalCents: 0,
      },
    ],
    subscriptionChanges: [
      {
        kind: "price-change",
        streamId: "demo-netflix",
        label: "Netflix",
        direction: "OUTFLOW",
        oldCents: 1_499,
        newCents: 1_599,
      },
      {
        kind: "new-stream",
        streamId: "demo-spotify",
        label: "Spotify",
        direction: "OUTFLOW",
        amountCents: 1_099,
      },
    ],
    recap: [
      { kind: "budgets-kept", kept: 3, total: 4 },
      { kind: "savings-rate", rate: 0.66, netCents: 420_913, inCents: 640_000 },
      { kind: "net-worth", changeCents: 72_730 },
    ],
  };
}
