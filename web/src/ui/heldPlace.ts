// Where a row that a press just took out of a list is drawn while the pointer still rests on it:
// in its old place, so the rows after it do not slide under the pointer.

/** One row of a list as drawn: `gone` rows keep a place that is no longer the item's. */
export type PlacedRow<T> = { key: string; item: T; gone: boolean };

/** A row whose place is kept: the item as it was and the keys drawn before it, nearest first. */
export type KeptPlace<T> = { key: string; item: T; before: readonly string[] };

/** The place of the row `key` in `rows`, to keep once the row leaves; null when it is not there. */
export function placeOf<T>(rows: readonly PlacedRow<T>[], key: string): KeptPlace<T> | null {
  const index = rows.findIndex((row) => row.key === key);
  const row = rows[index];
  if (row === undefined) return null;
  return {
    key,
    item: row.item,
    before: rows
      .slice(0, index)
      .map((earlier) => earlier.key)
      .reverse(),
  };
}

/**
 * The rows to draw: every item in order, and, when the kept row is no longer among them, that
 * row as gone right after the nearest row that stood before it and still does (first when none
 * does). A row whose key changes (a flag moving from active to dismissed) left its place too.
 */
export function rowsWithKeptPlace<T>(
  items: readonly T[],
  keyOf: (item: T) => string,
  kept: KeptPlace<T> | null,
): PlacedRow<T>[] {
  const rows = items.map((item) => ({ key: keyOf(item), item, gone: false }));
  if (kept === null || rows.some((row) => row.key === kept.key)) return rows;
  const anchor = kept.before.find((key) => rows.some((row) => row.key === key));
  const at = anchor === undefined ? 0 : rows.findIndex((row) => row.key === anchor) + 1;
  rows.splice(at, 0, { key: kept.key, item: kept.item, gone: true });
  return rows;
}
