// The tour's recurring streams and what the dashboard and forecast build on them.
import { addDays } from "../domain/dates";
import { type BillStream, buildCommitments, type CashAccount } from "../planning/bills";
import { lowestPoint, sortEvents } from "../planning/forecast";
import { periodDays, toMonthlyCents } from "../planning/frequency";
import type {
  Commitments,
  Forecast,
  ForecastEvent,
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

/** A stream's amount as the service signs it: negative for money going out. */
const signedCents = (seed: DemoStreamSeed) =>
  seed.direction === "OUTFLOW" ? -seed.cents : seed.cents;

function demoCharge(seed: DemoStreamSeed, today: string, r: number): StreamCharge {
  return {
    id: `${seed.id}-charge-${r}`,
    date: addDays(today, seed.nextOffset - chargeStepDays * (r + 1)),
    amountCents: signedCents(seed),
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
    // Signed like every stream the service answers, so the pages show outflows with their minus.
    averageCents: signedCents(seed),
    lastCents: signedCents(seed),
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

/** Every predicted charge and deposit of the streams in the next 30 days (today included). */
export function demoForecastEvents(today: string): ForecastEvent[] {
  const end = addDays(today, forecastDays);
  const events: ForecastEvent[] = [];
  for (const seed of DEMO_STREAMS) {
    const step = periodDays(seed.frequency);
    for (let offset = seed.nextOffset; offset <= forecastDays; offset += step ?? forecastDays + 1) {
      const date = addDays(today, offset);
      if (date > end) break;
      events.push({
        id: `${seed.id}:${date}`,
        streamId: seed.id,
        label: seed.label,
        date,
        amountCents: signedCents(seed),
        manual: false,
      });
    }
  }
  return sortEvents(events);
}

/** Checking over the next 30 days: today's balance moved by each predicted event on its day. */
export function demoForecast(): Forecast {
  const today = demoToday();
  const events = demoForecastEvents(today);
  let balance = DEMO_CHECKING.currentCents;
  const points = Array.from({ length: forecastDays + 1 }, (_, n): ForecastPoint => {
    const date = addDays(today, n);
    for (const event of events) if (event.date === date) balance += event.amountCents;
    return { date, balanceCents: balance };
  });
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
        events,
        lowest: lowestPoint(points),
        undatedSources: 0,
      },
    ],
  };
}
