/** Locale-aware order of two names, in the web view's default locale. */
export function compareText(a: string, b: string): number {
  return a.localeCompare(b);
}

/** Plain code-unit order, for YYYY-MM-DD dates and YYYY-MM months. */
export function compareKeys(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
