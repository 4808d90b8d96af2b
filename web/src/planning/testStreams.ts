// A recurring stream for tests: a full record, a case naming only what it is about.
import type { RecurringStream } from "./types";

export function recurringStream(
  fields: Partial<RecurringStream> & { id: string },
): RecurringStream {
  return {
    merchantKey: fields.id,
    label: fields.id,
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    averageCents: -1_000,
    lastCents: -1_000,
    monthlyCents: 1_000,
    predictedNextDate: null,
    firstDate: "2026-01-01",
    lastDate: "2026-12-01",
    missingSince: null,
    lifecycle: "ACTIVE",
    cancelledAt: null,
    cancelEffective: null,
    cancelNote: null,
    chargeCount: 12,
    flags: [],
    dismissedFlags: [],
    plaidStatus: "MATURE",
    plaidActive: true,
    charges: [],
    ...fields,
  };
}
