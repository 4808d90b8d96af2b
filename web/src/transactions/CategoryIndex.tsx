import { categoryLabel } from "../domain/categories";
import type { CategoryIndexGroups } from "./indexCategories";
import type { CategoryInfo } from "./types";

interface CategoryIndexProps {
  index: CategoryIndexGroups;
  selected: string | null;
  query: string;
  onSelect: (name: string) => void;
}

/** The categories as a list to choose from: the household's own, then the bank's. */
export function CategoryIndex({ index, selected, query, onSelect }: CategoryIndexProps) {
  const empty = index.mine.length === 0 && index.plaid.length === 0;
  return (
    <nav
      aria-label="Categories"
      className="scroll-slim h-64 overflow-y-auto rounded-lg border border-border-subtle bg-surface-card p-2 md:sticky md:top-4 md:h-[27rem]"
    >
      {empty ? (
        <p className="p-2 text-ui text-ink-muted">
          {query.trim() ? `No category matches “${query}”.` : "No categories yet."}
        </p>
      ) : (
        <>
          <CategoryGroup
            label="Yours"
            categories={index.mine}
            selected={selected}
            onSelect={onSelect}
          />
          <CategoryGroup
            label="From Plaid"
            categories={index.plaid}
            selected={selected}
            onSelect={onSelect}
          />
        </>
      )}
    </nav>
  );
}

interface CategoryGroupProps {
  label: string;
  categories: readonly CategoryInfo[];
  selected: string | null;
  onSelect: (name: string) => void;
}

function CategoryGroup({ label, categories, selected, onSelect }: CategoryGroupProps) {
  if (categories.length === 0) return null;
  return (
    <div className="mb-2">
      <p className="px-2 py-1 font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">
        {label} · {categories.length}
      </p>
      <ul>
        {categories.map((category) => {
          const current = category.name === selected;
          const dot = current
            ? "bg-ink-primary"
            : category.ruleCount > 0
              ? "bg-accent"
              : "bg-border-subtle";
          return (
            <li key={category.name}>
              <button
                type="button"
                aria-current={current ? "true" : undefined}
                onClick={() => onSelect(category.name)}
                className={`flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-ui ${
                  current
                    ? "bg-surface-sunken text-ink-primary"
                    : "text-ink-secondary hover:bg-surface-sunken"
                }`}
              >
                <span aria-hidden className={`size-1.5 shrink-0 rounded-full ${dot}`} />
                <span className="min-w-0 flex-1 truncate">{categoryLabel(category.name)}</span>
                <span className="tabular text-label text-ink-muted">
                  {category.transactionCount}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
