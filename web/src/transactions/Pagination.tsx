import { ChevronLeft, ChevronRight } from "lucide-react";
import { pageList } from "./listView";

interface PaginationProps {
  page: number;
  pageSize: number;
  total: number;
  onChange: (page: number) => void;
}

const pageButtonClass =
  "grid h-7 min-w-7 place-items-center rounded-md px-1.5 text-meta tabular disabled:opacity-40";

/** "Showing 1–25 of 80" and the page buttons; nothing for a single page. */
export function Pagination({ page, pageSize, total, onChange }: PaginationProps) {
  const count = Math.ceil(total / pageSize);
  if (count < 2) return null;
  const first = (page - 1) * pageSize + 1;
  const last = Math.min(page * pageSize, total);
  return (
    <div className="flex flex-wrap items-center justify-between gap-2 pt-2">
      <p className="text-meta text-ink-muted">
        Showing {first}–{last} of {total}
      </p>
      <nav aria-label="Transaction pages" className="flex items-center gap-0.5">
        <button
          type="button"
          aria-label="Previous page"
          disabled={page <= 1}
          onClick={() => onChange(page - 1)}
          className={`${pageButtonClass} text-ink-secondary enabled:hover:bg-surface-sunken`}
        >
          <ChevronLeft aria-hidden size={14} />
        </button>
        {pageList(page, count).map((item, index) =>
          item === "gap" ? (
            <span
              key={index === 1 ? "gap-start" : "gap-end"}
              aria-hidden="true"
              className="px-1 text-meta text-ink-muted"
            >
              ···
            </span>
          ) : (
            <button
              key={item}
              type="button"
              aria-label={`Page ${item}`}
              aria-current={item === page ? "page" : undefined}
              onClick={() => onChange(item)}
              className={`${pageButtonClass} ${
                item === page
                  ? "bg-surface-sunken font-semibold text-ink-primary"
                  : "text-ink-secondary hover:bg-surface-sunken"
              }`}
            >
              {item}
            </button>
          ),
        )}
        <button
          type="button"
          aria-label="Next page"
          disabled={page >= count}
          onClick={() => onChange(page + 1)}
          className={`${pageButtonClass} text-ink-secondary enabled:hover:bg-surface-sunken`}
        >
          <ChevronRight aria-hidden size={14} />
        </button>
      </nav>
    </div>
  );
}
