import { ArrowDown, ArrowUp, ArrowUpDown, ChevronRight } from "lucide-react";
import { secondaryButtonClass } from "../ui/classes";
import type { PlaceProps } from "../ui/useHeldPlace";
import type { AdminColumn } from "./adminColumns";
import type { Sort } from "./useUrlParams";

export function SortIndicator({ active, dir }: { active: boolean; dir: Sort["dir"] }) {
  if (!active) return <ArrowUpDown size={12} aria-hidden="true" className="text-ink-muted" />;
  return dir === "asc" ? (
    <ArrowUp size={12} aria-hidden="true" />
  ) : (
    <ArrowDown size={12} aria-hidden="true" />
  );
}

function Heading<T>({
  column,
  sort,
  onSort,
}: {
  column: AdminColumn<T>;
  sort?: Sort;
  onSort?: (key: string) => void;
}) {
  const key = column.sort;
  const active = key !== undefined && sort?.key === key;
  const right = column.align === "right";
  const ariaSort =
    key === undefined
      ? undefined
      : active
        ? sort?.dir === "asc"
          ? "ascending"
          : "descending"
        : "none";
  const base = `px-4 py-2 text-caption font-semibold tracking-[0.04em] text-ink-secondary uppercase ${right ? "text-right" : "text-left"}`;
  return (
    <th scope="col" aria-sort={ariaSort} className={base}>
      {key !== undefined && onSort ? (
        <button
          type="button"
          onClick={() => onSort(key)}
          className={`inline-flex items-center gap-1 uppercase hover:text-ink-primary ${right ? "flex-row-reverse" : ""}`}
        >
          {column.header}
          <SortIndicator active={active} dir={sort?.dir ?? "asc"} />
        </button>
      ) : (
        column.header
      )}
    </th>
  );
}

/**
 * A console list; with `onSelect` each row opens its record. `place` gives the row at an index
 * what its outer element takes while a press that took a row out keeps that row's place.
 */
export function AdminTable<T extends { id: string }>({
  columns,
  rows,
  selectedId,
  onSelect,
  sort,
  onSort,
  place,
  empty = "Nothing to show.",
}: {
  columns: readonly AdminColumn<T>[];
  rows: readonly T[];
  selectedId?: string | null;
  onSelect?: (row: T) => void;
  sort?: Sort;
  onSort?: (key: string) => void;
  place?: (index: number) => PlaceProps;
  empty?: string;
}) {
  if (rows.length === 0) {
    return <p className="px-4 py-10 text-center text-body text-ink-muted">{empty}</p>;
  }
  return (
    <div className="overflow-x-auto">
      <table className="w-full border-collapse text-body">
        <thead className="border-b border-border-hairline bg-surface-sunken/60">
          <tr>
            {columns.map((column, index) => (
              <Heading
                key={column.header || `column-${index}`}
                column={column}
                sort={sort}
                onSort={onSort}
              />
            ))}
            {onSelect && <th scope="col" aria-label="Open" className="w-8" />}
          </tr>
        </thead>
        <tbody>
          {rows.map((row, at) => {
            const selected = row.id === selectedId;
            return (
              <tr
                key={row.id}
                {...place?.(at)}
                aria-selected={onSelect ? selected : undefined}
                className={`group relative border-b border-border-hairline last:border-b-0 ${selected ? "bg-accent-soft/50" : onSelect ? "hover:bg-surface-sunken/60" : ""}`}
              >
                {columns.map((column, index) => (
                  <td
                    key={column.header || `column-${index}`}
                    className={`px-4 py-2.5 align-middle whitespace-nowrap text-ink-primary ${column.align === "right" ? "text-right" : ""} ${index === 0 && selected ? "shadow-[inset_2px_0_0_var(--accent)]" : ""}`}
                  >
                    {index === 0 && onSelect ? (
                      <button
                        type="button"
                        onClick={() => onSelect(row)}
                        className="text-left after:absolute after:inset-0 after:content-[''] focus-visible:outline-none"
                      >
                        {column.cell(row)}
                      </button>
                    ) : (
                      column.cell(row)
                    )}
                  </td>
                ))}
                {onSelect && (
                  <td className="pr-3">
                    <ChevronRight
                      size={15}
                      aria-hidden="true"
                      className={`transition-transform group-hover:translate-x-0.5 ${selected ? "text-accent" : "text-ink-muted"}`}
                    />
                  </td>
                )}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}

export function PersonCell({ name, email }: { name?: string | null; email?: string | null }) {
  const main = name || email || "—";
  return (
    <span className="block min-w-0">
      <span className="block truncate font-medium text-ink-primary">{main}</span>
      {name && email && <span className="block truncate text-label text-ink-muted">{email}</span>}
    </span>
  );
}

/** "Load more" under a list while it has a next page: every press asks for it. */
export function LoadMore({ next, onLoad }: { next: string | null; onLoad: () => void }) {
  if (!next) return null;
  return (
    <div className="flex justify-center border-t border-border-hairline py-3">
      <button type="button" onClick={() => onLoad()} className={secondaryButtonClass}>
        Load more
      </button>
    </div>
  );
}
