// How the console reads what every answer of the staff area shares: list pages, counts and
// record ids. The area api modules build their records with these.
import { isRecord, listOf, numberOrNull, textOrNull } from "../api/answers";
import type { Counts, Paged, RowParser } from "./types";

/** A count the service sent, or 0 for a missing or unreadable one. */
export const countOrZero = (value: unknown) => numberOrNull(value) ?? 0;

export function parseCounts(value: unknown): Counts | null {
  if (!isRecord(value)) return null;
  const counts: Counts = {};
  for (const [key, n] of Object.entries(value)) {
    const count = numberOrNull(n);
    if (count !== null) counts[key] = count;
  }
  return counts;
}

export function parsePaged<T extends { id: string }>(value: unknown, row: RowParser<T>): Paged<T> {
  const body = isRecord(value) ? value : {};
  return {
    rows: listOf(body.rows, row),
    next: textOrNull(body.next) || null,
    counts: parseCounts(body.counts),
    fields: body,
  };
}

/** The id of a record, or null when it has none worth keying by. */
export function recordId(value: unknown): string | null {
  if (!isRecord(value)) return null;
  const id = value.id;
  if (typeof id === "number") return String(id);
  return typeof id === "string" && id !== "" ? id : null;
}
