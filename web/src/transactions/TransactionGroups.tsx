import { memo, type ReactNode, useState } from "react";
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { useToast } from "../ui/toast";
import { useDismiss } from "../ui/useDismiss";
import { useRun } from "../ui/useRun";
import { ActionsMenu } from "./ActionsMenu";
import { createRule, updateTransaction } from "./api";
import { CategoryPicker } from "./CategoryPicker";
import { dayLabel } from "./listView";
import { CategoryChip, TransactionListItem } from "./TransactionListItem";
import { transactionActions } from "./transactionActions";
import { merchantText } from "./transactionText";
import type { DayGroup, SplitPart, TransactionDetail, TransactionRow } from "./types";

interface TransactionGroupsProps {
  groups: readonly DayGroup[];
  categories: readonly string[];
  openId: string | null;
  selectedIds: ReadonlySet<string>;
  onCategoryChange: (id: string, category: string) => void;
  /** `detail` is null when the answer did not hold the transaction. */
  onResetCategory: (id: string, detail: TransactionDetail | null) => void;
  onSelectRow: (id: string, click: { shiftKey: boolean }) => void;
  onRuleApplied: () => void;
  onHide: (row: TransactionRow) => void;
  onOpen: (id: string) => void;
}

type Popover = { rowId: string; kind: "menu" | "category" | "rule" };

/**
 * The page's rows by day, each with its menu and its category and rule popovers. Drawn again
 * only when its rows, selection, open row or categories change.
 */
export const TransactionGroups = memo(function TransactionGroups({
  groups,
  categories,
  openId,
  selectedIds,
  onCategoryChange,
  onResetCategory,
  onSelectRow,
  onRuleApplied,
  onHide,
  onOpen,
}: TransactionGroupsProps) {
  const { run } = useRun();
  const toast = useToast();
  const [popover, setPopover] = useState<Popover | null>(null);
  const [saving, setSaving] = useState(false);
  const close = () => setPopover(null);
  const now = new Date();

  const setCategory = async (row: TransactionRow, name: string) => {
    const result = await run(
      () => updateTransaction(row.id, { userCategory: name }),
      "Category updated",
      {
        busy: setSaving,
      },
    );
    if (result.ok) {
      onCategoryChange(row.id, name);
      close();
    }
  };
  const resetCategory = async (row: TransactionRow) => {
    close();
    const result = await run(
      () => updateTransaction(row.id, { userCategory: null }),
      "Category updated",
    );
    if (result.ok) onResetCategory(row.id, result.value);
  };
  const addRule = async (row: TransactionRow, category: string) => {
    const merchant = merchantText(row);
    const merchantKey = row.merchantKey;
    if (!merchantKey || saving) return;
    setSaving(true);
    try {
      await createRule({ merchantKey, label: merchant, category });
      toast.success("Rule created");
      close();
      onRuleApplied();
    } catch {
      // The service refuses a second rule for a merchant; every failure reads that way.
      toast.error(`${merchant} may already have a rule`);
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="flex flex-col gap-3">
      {groups.map((group) => {
        const label = dayLabel(group.date, now);
        return (
          <section key={group.date} aria-label={label}>
            <h2 className="sticky top-0 z-10 flex justify-between bg-surface py-1.5 text-label font-medium text-ink-muted">
              <span>{label}</span>
              <span className={`tabular ${group.netCents > 0 ? "text-positive" : ""}`}>
                {formatMoney(group.netCents)}
              </span>
            </h2>
            <ul>
              {group.rows.map((row) => {
                const mine = popover?.rowId === row.id ? popover.kind : null;
                const merchant = merchantText(row);
                return (
                  <li key={row.id} className="relative">
                    <TransactionListItem
                      row={row}
                      selected={openId === row.id}
                      checked={selectedIds.has(row.id)}
                      onCheckedChange={(click) => onSelectRow(row.id, click)}
                      onMenuClick={() =>
                        setPopover(mine === "menu" ? null : { rowId: row.id, kind: "menu" })
                      }
                      onOpen={() => onOpen(row.id)}
                      menu={
                        mine === "menu" && (
                          <ActionsMenu
                            onClose={close}
                            actions={transactionActions({
                              canRule: row.merchantKey !== null && row.splits.length === 0,
                              canReset: row.userCategory !== null,
                              split: row.splits.length > 0,
                              onChangeCategory: () =>
                                setPopover({ rowId: row.id, kind: "category" }),
                              onResetCategory: () => void resetCategory(row),
                              onEditSplit: () => {
                                close();
                                onOpen(row.id);
                              },
                              onAlwaysCategorize: () => setPopover({ rowId: row.id, kind: "rule" }),
                              onHide: () => {
                                close();
                                onHide(row);
                              },
                              onViewDetails: () => {
                                close();
                                onOpen(row.id);
                              },
                            })}
                          />
                        )
                      }
                    />
                    {row.splits.length > 0 && <SplitPartsList parts={row.splits} />}
                    {mine === "category" && (
                      <RowPopover onClose={close}>
                        <CategoryPicker
                          current={row.userCategory}
                          categories={categories}
                          confirmLabel="Set"
                          saving={saving}
                          onChoose={(name) => void setCategory(row, name)}
                          onClose={close}
                        />
                      </RowPopover>
                    )}
                    {mine === "rule" && (
                      <RowPopover onClose={close}>
                        <CategoryPicker
                          current={row.category}
                          categories={categories}
                          heading={`Always categorize ${merchant} as`}
                          confirmLabel="Save"
                          saving={saving}
                          onChoose={(name) => void addRule(row, name)}
                          onClose={close}
                        />
                      </RowPopover>
                    )}
                  </li>
                );
              })}
            </ul>
          </section>
        );
      })}
    </div>
  );
});

/** Closes a row's picker on Escape or a press outside it. */
function RowPopover({ onClose, children }: { onClose: () => void; children: ReactNode }) {
  const row = useDismiss<HTMLElement>(true, onClose);
  return (
    <div
      // The whole row counts as inside: its "…" button toggles the popovers itself.
      ref={(node) => {
        row.current = node?.parentElement ?? null;
      }}
    >
      {children}
    </div>
  );
}

/** The parts of a split row, under it. */
export function SplitPartsList({ parts }: { parts: readonly SplitPart[] }) {
  return (
    <ul
      aria-label="Split parts"
      className="mb-1 ml-14 flex flex-col gap-0.5 border-l border-border-hairline pl-3"
    >
      {parts.map((part, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: parts have no identity but their place
        <li key={index} className="flex items-center justify-between text-label">
          <CategoryChip
            category={part.category}
            text={part.category ? categoryLabel(part.category) : undefined}
          />
          <span className="tabular text-ink-secondary">{formatMoney(part.amountCents)}</span>
        </li>
      ))}
    </ul>
  );
}
