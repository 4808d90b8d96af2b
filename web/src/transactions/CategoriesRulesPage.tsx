import { Plus } from "lucide-react";
import { type ReactNode, useState } from "react";
import { useCanWrite } from "../household/useCanWrite";
import { inputClass, primaryButtonClass } from "../ui/classes";
import { useLoad } from "../ui/useLoad";
import { fetchCategoryDetails, fetchMerchants, fetchRules } from "./api";
import { CategoryDetail } from "./CategoryDetail";
import { CategoryIndex } from "./CategoryIndex";
import {
  indexCategories,
  pickCategory,
  routedPercent,
  ruleSentence,
  ruleTotals,
} from "./indexCategories";
import { NewCategoryForm } from "./NewCategoryForm";

async function loadAll() {
  const [rules, categories, merchants] = await Promise.all([
    fetchRules(),
    fetchCategoryDetails(),
    fetchMerchants(),
  ]);
  return { rules, categories, merchants };
}

/** The household's categories and the merchant rules that route into them, at /rules. */
export function CategoriesRulesPage() {
  const load = useLoad(loadAll, []);
  const [search, setSearch] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const [creating, setCreating] = useState(false);
  const canWrite = useCanWrite();
  const rules = load.data?.rules ?? [];
  const categories = load.data?.categories ?? [];
  const merchants = load.data?.merchants ?? [];

  /** Loads every list again; a name chooses that category, an empty one clears the choice. */
  const changed = (choose?: string) => {
    if (choose !== undefined) setChosen(choose === "" ? null : choose);
    load.reload();
  };

  const totals = ruleTotals(categories, rules);
  const picked = pickCategory(categories, chosen);

  let body: ReactNode;
  // A reload counts too: with no categories, "No categories yet" would flash while it runs.
  if (load.loading && categories.length === 0) {
    body = <p className="text-body text-ink-muted">Loading…</p>;
  } else {
    body = (
      <>
        <div className="flex items-center gap-2">
          <input
            type="search"
            value={search}
            placeholder="Search categories"
            aria-label="Search categories and merchants"
            onChange={(event) => setSearch(event.target.value)}
            className={`${inputClass} min-w-0 flex-1`}
          />
          <button
            type="button"
            className={`${primaryButtonClass} inline-flex items-center gap-1.5`}
            disabled={!canWrite || creating}
            onClick={() => setCreating(true)}
          >
            <Plus aria-hidden size={14} />
            New category
          </button>
        </div>
        {creating && (
          <NewCategoryForm
            onCancel={() => setCreating(false)}
            onCreated={(name) => {
              setCreating(false);
              setSearch("");
              changed(name);
            }}
          />
        )}
        {categories.length === 0 ? (
          <div className="rounded-lg border border-dashed border-border-subtle p-6 text-center">
            <p className="text-body-lg font-medium text-ink-primary">No categories yet</p>
            <p className="mt-1 text-ui text-ink-muted">
              Add one with New category, or categorize a transaction on the Transactions page and it
              will show up here.
            </p>
          </div>
        ) : (
          <div className="grid gap-4 md:grid-cols-[236px_1fr]">
            <CategoryIndex
              index={indexCategories(categories, rules, search)}
              selected={picked?.name ?? null}
              query={search}
              onSelect={setChosen}
            />
            {picked ? (
              <CategoryDetail
                key={picked.name}
                category={picked}
                rules={rules}
                categories={categories.map((category) => category.name)}
                merchants={merchants}
                onChanged={changed}
              />
            ) : (
              <p className="text-body text-ink-muted">
                Pick a category to see the merchants routed into it.
              </p>
            )}
          </div>
        )}
      </>
    );
  }

  return (
    <div data-tour="rules" className="mx-auto flex w-full max-w-5xl flex-col gap-4 p-6">
      <header className="flex flex-col gap-1.5">
        <h1 className="text-heading font-semibold text-ink-primary">Categories &amp; Rules</h1>
        <p className="text-body text-ink-muted">
          A rule points a merchant at one of your categories, now and on every sync. Categories you
          set by hand are never overwritten.
        </p>
        {rules.length > 0 && (
          <>
            <p className="text-ui text-ink-secondary">{ruleSentence(totals)}</p>
            <div className="h-1 w-full overflow-hidden rounded-full bg-surface-sunken">
              <div
                data-testid="routed-bar"
                className="h-full rounded-full bg-accent"
                style={{ width: `${routedPercent(totals)}%` }}
              />
            </div>
          </>
        )}
      </header>
      {load.error && (
        <p
          role="alert"
          className="rounded-md border border-negative/40 bg-negative/10 px-3 py-2 text-ui text-negative"
        >
          {load.error}
        </p>
      )}
      {body}
    </div>
  );
}
