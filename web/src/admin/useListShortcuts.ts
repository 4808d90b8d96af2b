import { neighbourId } from "./adminColumns";
import { focusSearch, useShortcuts } from "./useShortcuts";

/** "/" to search, Escape to close the drawer, j and k to move through the loaded rows. */
export function useListShortcuts(
  rows: readonly { id: string }[],
  selectedId: string,
  select: (id: string | null) => void,
): void {
  const move = (step: number) => select(neighbourId(rows, selectedId || null, step));
  useShortcuts({
    "/": focusSearch,
    Escape: () => select(null),
    j: () => move(1),
    k: () => move(-1),
  });
}
