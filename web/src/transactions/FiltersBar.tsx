import { memo, useState } from "react";
import type { PlaidItem } from "../accounts/types";
import { accountLabel } from "../domain/accountLabel";
import { categoryLabel } from "../domain/categories";
import type { DateRange } from "../domain/dates";
import { inputClass } from "../ui/classes";
import { Select } from "../ui/Select";
import { DateRangePicker } from "./DateRangePicker";
import { type DatePreset, datePresets, presetButtonLabels } from "./listView";
import type { TransactionFilters, TransactionSort } from "./types";

interface FiltersBarProps {
  filters: TransactionFilters;
  preset: DatePreset;
  custom: DateRange;
  categories: readonly string[];
  items: readonly PlaidItem[];
  onFiltersChange: (filters: TransactionFilters) => void;
  onPresetChange: (preset: DatePreset) => void;
  onCustomChange: (range: DateRange) => void;
}

const presetClass = (current: boolean) =>
  `rounded-md px-2 py-1 text-meta transition-colors ${
    current
      ? "bg-surface-card font-semibold text-ink-primary shadow-sm"
      : "text-ink-secondary hover:text-ink-primary"
  }`;

/** A filter with the key removed when its value is empty. */
function withFilter<K extends keyof TransactionFilters>(
  filters: TransactionFilters,
  key: K,
  value: TransactionFilters[K] | "",
): TransactionFilters {
  const next = { ...filters };
  if (value === "" || value === undefined) delete next[key];
  else next[key] = value;
  return next;
}

/**
 * Search, dates, account, category and order of the transaction list. Drawn again only when
 * one of them or their options change, not with every page of the list.
 */
export const FiltersBar = memo(function FiltersBar({
  filters,
  preset,
  custom,
  categories,
  items,
  onFiltersChange,
  onPresetChange,
  onCustomChange,
}: FiltersBarProps) {
  // A pressed preset turns bold and the custom trigger turns back into "Custom" or into the
  // range: the group would narrow under the pointer and slide its buttons sideways, a second
  // press landing on a neighbour. While the pointer is in the group it keeps the width it had
  // at the last press; it narrows once the pointer has left.
  const [heldWidth, setHeldWidth] = useState<number>();
  const accountOptions = [
    { value: "", label: "All accounts" },
    ...items.flatMap((item) =>
      item.accounts.map((account) => ({
        value: account.id,
        label: accountLabel(account),
        group: item.institutionName,
      })),
    ),
  ];
  return (
    // Positioned: the custom range's popover is placed against the bar, which stays put while
    // the range's trigger changes its label.
    <div className="relative flex flex-wrap items-center gap-2">
      <input
        type="search"
        value={filters.search ?? ""}
        placeholder="Search merchant, category, account, or note"
        aria-label="Search transactions"
        onChange={(event) => onFiltersChange(withFilter(filters, "search", event.target.value))}
        className={`${inputClass} min-w-56 flex-1`}
      />
      {/* biome-ignore lint/a11y/useSemanticElements: a toolbar-like group of toggle buttons */}
      <div
        role="group"
        aria-label="Date range"
        className="flex items-center gap-0.5 rounded-lg bg-surface-sunken p-0.5"
        style={{ minWidth: heldWidth }}
        onPointerDown={(event) => setHeldWidth(event.currentTarget.getBoundingClientRect().width)}
        onPointerLeave={() => setHeldWidth(undefined)}
      >
        {datePresets
          .filter((value) => value !== "custom")
          .map((value) => (
            <button
              key={value}
              type="button"
              aria-pressed={preset === value}
              onClick={() => onPresetChange(value)}
              className={presetClass(preset === value)}
            >
              {presetButtonLabels[value]}
            </button>
          ))}
        <DateRangePicker
          range={custom}
          active={preset === "custom"}
          triggerClassName={presetClass(preset === "custom")}
          onChange={onCustomChange}
          onActivate={() => onPresetChange("custom")}
        />
      </div>
      <Select
        label="Filter by account"
        value={filters.accountId ?? ""}
        options={accountOptions}
        onChange={(value) => onFiltersChange(withFilter(filters, "accountId", value))}
      />
      <Select
        label="Filter by category"
        value={filters.category ?? ""}
        options={[
          { value: "", label: "All categories" },
          ...categories.map((name) => ({ value: name, label: categoryLabel(name) })),
        ]}
        onChange={(value) => onFiltersChange(withFilter(filters, "category", value))}
      />
      <Select<TransactionSort>
        label="Sort order"
        value={filters.sort ?? "date_desc"}
        options={[
          { value: "date_desc", label: "Newest" },
          { value: "date_asc", label: "Oldest" },
        ]}
        onChange={(value) => onFiltersChange({ ...filters, sort: value })}
      />
    </div>
  );
});
