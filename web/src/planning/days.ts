/** One day in milliseconds. */
export const dayMs = 86_400_000;

/** Whole days from one YYYY-MM-DD date to another, both read at UTC midnight. */
export function daysBetween(from: string, to: string): number {
  return Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / dayMs) + 0;
}
