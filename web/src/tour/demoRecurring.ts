// The tour's recurring streams and what the dashboard and forecast build on them.
import { addDays } from "../domain/dates";
import { type BillStream, buildCommitments, type CashAccount } from "../planning/bills";
import { lowestPoint } from "../planning/forecast";
import { toMonthlyCents } from "../planning/frequency";
import type {
  Commitments,
  Forecast,
  ForecastPoint,
  RecurringOverview,
  RecurringStream,
  StreamCharge,
} from "../planning/types";
import {
  DEMO_CHECKING,
  DEMO_SAVINGS,
  DEMO_STREAMS,
  type DemoStreamSeed,
  demoBank,
  demoToday,
} from "./demoSeeds";

const historyDays = 180;
const chargeStepDays = 30;

function demoCharge(seed: DemoStreamSeed, today: string, r: number): StreamCharge {
  return {
    id: `${seed.id}-charge-${r}`,
    date: addDays(today, seed.nextOffset - chargeStepDays * (r + 1)),
    // A charge is signed (money going out is negative); the stream's own amounts are not.
    amountCents: seed.direction === "OUTFLOW" ? -seed.cents : seed.cents,
    name: seed.label,
    pending: false,
    accountId: DEMO_CHECKING.id,
    accountName: DEMO_CHECKING.name,
    accountMask: DEMO_CHECKING.mask,
    institutionName: demoBank,
  };
}

export function demoStream(seed: DemoStreamSeed): RecurringStream {
  const today = demoToday();
  return {
    id: seed.id,
    merchantKey: seed.label.toLowerCase(),
    label: seed.label,
    direction: seed.direction,
    frequency: seed.frequency,
    averageCents: seed.cents,
    lastCents: seed.cents,
    monthlyCents: toMonthlyCents(seed.frequency, seed.cents),
    predictedNextDate: addDays(today, seed.nextOffset),
    firstDate: addDays(today, -historyDays),
    lastDate: addDays(today, seed.nextOffset - chargeStepDays),
    missingSince: null,
    lifecycle: "ACTIVE",
    cancelledAt: null,
    cancelEffective: null,
    cancelNote: null,
    chargeCount: 6,
    flags: [],
    dismissedFlags: [],
    plaidStatus: "MATURE",
    plaidActive: true,
    charges: [0, 1].map((r) => demoCharge(seed, today, r)),
  };
}

export function demoRecurring(): RecurringOverview {
  const streams = DEMO_STREAMS.map(demoStream);
  const monthlyOf = (direction: RecurringStream["direction"]) =>
    streams
      .filter((stream) => stream.direction === direction)
      .reduce((sum, stream) => sum + stream.monthlyCents, 0);
  const outflowMonthlyCents = monthlyOf("OUTFLOW");
  const inflowMonthlyCents = monthlyOf("INFLOW");
  return {
    streams,
    totals: {
      outflowMonthlyCents,
      inflowMonthlyCents,
      netMonthlyCents: inflowMonthlyCents - outflowMonthlyCents,
      alertCount: 0,
    },
    today: demoToday(),
  };
}

/** The bills of the next two weeks against what checking and savings hold. */
export function demoCommitments(): Commitments {
  const today = demoToday();
  const streams = DEMO_STREAMS.map(
    (seed): BillStream => ({
      id: seed.id,
      label: seed.label,
      direction: seed.direction,
      frequency: seed.frequency,
      lifecycle: "ACTIVE",
      averageCents: seed.cents,
      predictedNextDate: addDays(today, seed.nextOffset),
      missingSince: null,
      cancelEffective: null,
    }),
  );
  const accounts = [DEMO_CHECKING, DEMO_SAVINGS].map(
    ({ type, availableCents, currentCents }): CashAccount => ({
      type,
      availableCents,
      currentCents,
    }),
  );
  return buildCommitments(streams, accounts, today);
}

const forecastDays = 30;
const dailyRiseCents = 3_000;
const rentOffset = 16;
const rentCents = 180_000;

/**
 * Checking over the next 30 days: a steady rise with the rent taken on its day, so the chart has
 * a clear low point; no events are listed under it.
 */
export function demoForecast(): Forecast {
  const today = demoToday();
  const points = Array.from(
    { length: forecastDays + 1 },
    (_, n): ForecastPoint => ({
      date: addDays(today, n),
      balanceCents:
        DEMO_CHECKING.currentCents + dailyRiseCents * n - (n >= rentOffset ? rentCents : 0),
    }),
  );
  return {
    today,
    end: addDays(today, forecastDays),
    accounts: [
      {
        id: DEMO_CHECKING.id,
        name: DEMO_CHECKING.name,
        mask: DEMO_CHECKING.mask,
        institutionName: demoBank,
        points,
        events: [],
        lowest: lowestPoint(points),
        undatedSources: 0,
      },
    ],
  };
}
