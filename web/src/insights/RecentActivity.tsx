import { useLayoutEffect, useRef } from "react";
import { TransactionListItem } from "../transactions/TransactionListItem";
import type { TransactionRow } from "../transactions/types";
import { cardClass, compactInputClass } from "../ui/classes";

const rowsShown = 15;

/** The first rows of the ledger with a search; the card keeps its height while searching. */
export function RecentActivity({
  rows,
  loaded,
  search,
  shownSearch,
  onSearch,
}: {
  rows: readonly TransactionRow[];
  loaded: boolean;
  search: string;
  /** The trimmed search of the rows on screen. */
  shownSearch: string;
  onSearch: (text: string) => void;
}) {
  const card = useRef<HTMLDivElement>(null);
  const unsearchedHeight = useRef<number | undefined>(undefined);
  const searching = search !== "" || shownSearch !== "";
  const shown = rows.slice(0, rowsShown);

  // Remember the card's height without a search, so a search does not make the page jump.
  // biome-ignore lint/correctness/useExhaustiveDependencies: measured again whenever the rows change
  useLayoutEffect(() => {
    if (!searching && card.current) unsearchedHeight.current = card.current.offsetHeight;
  }, [searching, rows]);

  if (!loaded) return null;
  // Empty rows from a search still on screen are no verdict on the household: the box (and its
  // focus) stays until the unfiltered answer says whether anything exists.
  if (shown.length === 0 && !searching) {
    return <p className="text-body text-ink-muted">No transactions yet.</p>;
  }
  return (
    <div
      ref={card}
      className={`${cardClass} flex flex-col gap-2`}
      style={{ minHeight: searching ? unsearchedHeight.current : undefined }}
    >
      <div className="flex items-center justify-between gap-3">
        <span className="text-meta text-ink-secondary">
          {shown.length} {shown.length === 1 ? "transaction" : "transactions"}
        </span>
        <input
          type="search"
          value={search}
          placeholder="Search"
          aria-label="Search recent activity"
          className={`${compactInputClass} w-32 transition-[width] duration-200 focus:w-52`}
          onChange={(event) => onSearch(event.target.value)}
        />
      </div>
      {shown.length === 0 ? (
        // The line speaks of the rows on screen: until the answer for the box's text arrives,
        // they are still the earlier search's (or, without one, the whole ledger's).
        <p className="py-6 text-center text-body text-ink-muted">
          {shownSearch === "" ? "No transactions yet." : `No transactions match “${shownSearch}”.`}
        </p>
      ) : (
        <div className="flex flex-col">
          {shown.map((row) => (
            <TransactionListItem key={row.id} row={row} />
          ))}
        </div>
      )}
    </div>
  );
}
