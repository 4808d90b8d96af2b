// Where a stream's charges sit on its timeline.
import { daysBetween } from "../planning/days";
import type { RecurringStream, StreamCharge } from "../planning/types";

export type TimelineMark = { charge: StreamCharge; position: number; showAmount: boolean };

/** The timeline runs to the predicted date when that is later than the last charge. */
export function timelineEnd(
  stream: Pick<RecurringStream, "predictedNextDate" | "lastDate">,
): string {
  const next = stream.predictedNextDate;
  return next !== null && next > stream.lastDate ? next : stream.lastDate;
}

/** Charges by date, placed 0..1 from the first date to the end; a changed amount is shown. */
export function timelineMarks(
  stream: Pick<RecurringStream, "charges" | "firstDate" | "predictedNextDate" | "lastDate">,
): TimelineMark[] {
  const span = daysBetween(stream.firstDate, timelineEnd(stream));
  const charges = [...stream.charges].sort((a, b) =>
    a.date < b.date ? -1 : a.date > b.date ? 1 : 0,
  );
  return charges.map((charge, i) => {
    const before = charges[i - 1];
    const raw = span > 0 ? daysBetween(stream.firstDate, charge.date) / span : 0;
    return {
      charge,
      position: Number.isFinite(raw) ? Math.min(Math.max(raw, 0), 1) : 0,
      showAmount:
        before !== undefined && Math.abs(before.amountCents) !== Math.abs(charge.amountCents),
    };
  });
}
