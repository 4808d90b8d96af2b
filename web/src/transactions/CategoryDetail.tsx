import { Plus, Trash2 } from "lucide-react";
import { useState } from "react";
import { categoryLabel } from "../domain/categories";
import { writes } from "../household/markers";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { secondaryButtonClass } from "../ui/classes";
import { Select } from "../ui/Select";
import { useHeldPlace } from "../ui/useHeldPlace";
import { busyFor, useRun } from "../ui/useRun";
import { deleteCategory, deleteRule, moveRule } from "./api";
import { categoryStats, deleteImpactText, rulesFor } from "./indexCategories";
import { RouteMerchantPicker } from "./RouteMerchantPicker";
import type { CategoryInfo, MerchantOption, Rule } from "./types";

interface CategoryDetailProps {
  category: CategoryInfo;
  rules: readonly Rule[];
  /** Every category name, in the service's order. */
  categories: readonly string[];
  merchants: readonly MerchantOption[];
  /** After a change: a name chooses that category, an empty one clears the choice. */
  onChanged: (choose?: string) => void;
}

/** One category: its figures, the merchants routed into it, and its deletion. */
export function CategoryDetail({
  category,
  rules,
  categories,
  merchants,
  onChanged,
}: CategoryDetailProps) {
  const { run } = useRun();
  const [busyRule, setBusyRule] = useState<string | null>(null);
  const [routing, setRouting] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const [deleting, setDeleting] = useState(false);
  // Rules deleted here leave at once, not when the reload comes: until then a second press at
  // the same spot would delete the same rule again and meet the service's "not found".
  const [deleted, setDeleted] = useState<ReadonlySet<string>>(() => new Set());
  const stats = categoryStats(category, rules);
  const own = rulesFor(rules, category.name).filter((rule) => !deleted.has(rule.id));
  // A deleted rule's line keeps its place while the pointer rests there, so a second press
  // does not reach the rule that would move up into it.
  const ruleLines = useHeldPlace(own, (rule) => rule.id);
  const label = categoryLabel(category.name);

  const ruleWrite = async (rule: Rule, action: () => Promise<void>, success: string) => {
    const result = await run(action, success, { busy: busyFor(setBusyRule, rule.id) });
    if (result.ok) onChanged();
    return result.ok;
  };
  const remove = async () => {
    const result = await run(() => deleteCategory(category.name), "Category deleted", {
      busy: setDeleting,
    });
    if (result.ok) {
      setConfirming(false);
      onChanged("");
    }
  };

  return (
    <section className="flex flex-col gap-4 rounded-lg border border-border-subtle bg-surface-card p-4 md:min-h-[27rem]">
      <div className="flex items-center gap-2">
        <h2 className="text-title font-semibold text-ink-primary">{label}</h2>
        {!category.custom && (
          <span className="rounded-full bg-surface-sunken px-2 py-0.5 text-caption text-ink-muted">
            Plaid
          </span>
        )}
      </div>
      <div className="grid grid-cols-3 gap-2">
        <StatTile value={stats.transactions} label="Transactions" />
        <StatTile value={stats.rules} label="Rules" />
        <StatTile value={stats.routed} label="Routed by rule" />
      </div>
      <div className="flex flex-col gap-2">
        <h3 className="font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">
          Merchants routed here
        </h3>
        {ruleLines.rows.length === 0 ? (
          <p className="text-ui text-ink-muted">
            {`No merchants route here. Transactions land in ${label} from Plaid or when you categorize them by hand.`}
          </p>
        ) : (
          <ul className="flex flex-col gap-1.5">
            {ruleLines.rows.map((line) => {
              const rule = line.item;
              return (
                <li
                  key={line.key}
                  {...ruleLines.placeProps(line)}
                  className={`flex items-center gap-2 rounded-md border border-border-subtle px-2.5 py-1.5 ${
                    busyRule === rule.id ? "opacity-50" : ""
                  }`}
                >
                  <span className="min-w-0 flex-1 truncate text-ui text-ink-primary">
                    {rule.label}
                  </span>
                  <span className="text-label text-ink-muted">
                    {rule.matchCount} transaction{rule.matchCount === 1 ? "" : "s"}
                  </span>
                  <div {...writes}>
                    <Select
                      label={`Category for ${rule.label}`}
                      value={rule.category}
                      options={[
                        rule.category,
                        ...categories.filter((name) => name !== rule.category),
                      ].map((name) => ({ value: name, label: categoryLabel(name) }))}
                      onChange={(next) => {
                        if (next !== rule.category)
                          void ruleWrite(rule, () => moveRule(rule.id, next), "Rule moved");
                      }}
                    />
                  </div>
                  <button
                    {...writes}
                    type="button"
                    aria-label={`Delete rule for ${rule.label}`}
                    disabled={busyRule === rule.id}
                    onClick={(event) => {
                      ruleLines.hold(rule.id, event);
                      void ruleWrite(rule, () => deleteRule(rule.id), "Rule deleted").then(
                        (ok) => ok && setDeleted((ids) => new Set(ids).add(rule.id)),
                      );
                    }}
                    className="rounded-md p-1 text-ink-muted hover:text-negative"
                  >
                    <Trash2 aria-hidden size={14} />
                  </button>
                </li>
              );
            })}
          </ul>
        )}
        {routing ? (
          <RouteMerchantPicker
            category={category.name}
            merchants={merchants}
            onCancel={() => setRouting(false)}
            onCreated={() => {
              setRouting(false);
              onChanged();
            }}
          />
        ) : (
          <button
            type="button"
            onClick={() => setRouting(true)}
            className="inline-flex items-center justify-center gap-1.5 rounded-md border border-dashed border-border-subtle px-3 py-2 text-ui text-ink-secondary hover:text-ink-primary"
          >
            <Plus aria-hidden size={14} />
            Route a merchant here
          </button>
        )}
      </div>
      <footer className="mt-auto flex items-center gap-3 border-t border-border-hairline pt-3">
        {category.custom ? (
          <>
            <p className="flex-1 text-meta text-ink-muted">{deleteImpactText(category)}</p>
            <button
              type="button"
              className={secondaryButtonClass}
              onClick={() => setConfirming(true)}
            >
              Delete category
            </button>
          </>
        ) : (
          <p className="text-meta text-ink-muted">
            Plaid categories come with your transactions and can’t be deleted.
          </p>
        )}
      </footer>
      {confirming && (
        <ConfirmDialog
          title={`Delete “${label}”?`}
          body={deleteImpactText(category)}
          confirmLabel="Delete category"
          busy={deleting}
          onConfirm={() => void remove()}
          onCancel={() => setConfirming(false)}
        />
      )}
    </section>
  );
}

function StatTile({ value, label }: { value: number; label: string }) {
  return (
    <div className="rounded-md bg-surface-sunken px-3 py-2">
      <p className="tabular text-heading-sm font-semibold text-ink-primary">{value}</p>
      <p className="text-label text-ink-muted">{label}</p>
    </div>
  );
}
