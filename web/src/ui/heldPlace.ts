// Where rows that presses just took out of a list are drawn while the pointer still rests on
// them: in their old places, so the rows after them do not slide under the pointer. Removals in
// turn (one row, then the next) keep every emptied place, not only the last one.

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
 * The kept places once the row `key` of `rows` is taken out too: the places kept so far and
 * this one, last. A key kept before is kept once, at its newest place.
 */
export function withPlaceOf<T>(
  kept: readonly KeptPlace<T>[],
  rows: readonly PlacedRow<T>[],
  key: string,
): KeptPlace<T>[] {
  const place = placeOf(rows, key);
  const others = kept.filter((earlier) => earlier.key !== key);
  return place === null ? others : [...others, place];
}

/**
 * The rows to draw: every item in order and, for each kept row no longer among them, that row
 * as gone right after the nearest row that stood before it and still does, or whose place is
 * kept too (first when none does). Places are put back in the order they were kept, so a place
 * can follow one emptied before it. A row whose key changes (a flag moving from active to
 * dismissed) left its place too.
 */
export function rowsWithKeptPlaces<T>(
  items: readonly T[],
  keyOf: (item: T) => string,
  kept: readonly KeptPlace<T>[],
): PlacedRow<T>[] {
  const rows = items.map((item) => ({ key: keyOf(item), item, gone: false }));
  const at = (key: string) => rows.findIndex((row) => row.key === key);
  for (const place of kept) {
    if (at(place.key) >= 0) continue;
    const anchor = place.before.find((key) => at(key) >= 0);
    rows.splice(anchor === undefined ? 0 : at(anchor) + 1, 0, {
      key: place.key,
      item: place.item,
      gone: true,
    });
  }
  return rows;
}
