// Names sort the same on every machine: the collator is pinned to en-US rather than
// following the system locale, so the interface and the service agree on every tie-break.
const collator = new Intl.Collator("en-US");

/** Locale-aware order of two names (en-US). */
export function compareText(a: string, b: string): number {
  return collator.compare(a, b);
}

/** Plain code-unit order, for YYYY-MM-DD dates and YYYY-MM months. */
export function compareKeys(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
