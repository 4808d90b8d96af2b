// Pure helpers of the console's list tables.
import type { ReactNode } from "react";

export type AdminColumn<T> = {
  header: string;
  cell: (row: T) => ReactNode;
  sort?: string;
  align?: "right";
};

/** The columns' sort keys: the allow-list of the page's sort parameter. */
export function sortKeysOf<T>(columns: readonly AdminColumn<T>[]): string[] {
  return columns.flatMap((column) => (column.sort ? [column.sort] : []));
}

/** The row to select after moving `step` rows from the selected one; ends stay put. */
export function neighbourId(
  rows: readonly { id: string }[],
  selectedId: string | null | undefined,
  step: number,
): string | null {
  const at = rows.findIndex((row) => row.id === selectedId);
  if (at === -1) return rows[0]?.id ?? null;
  const to = Math.min(Math.max(at + step, 0), rows.length - 1);
  return rows[to]?.id ?? null;
}
