export type TabOption = { value: string; label: string; count?: number | null };

/** Underlined filter tabs, each with its count when known. */
export function AdminTabs({
  options,
  value,
  onChange,
}: {
  options: readonly TabOption[];
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <div className="flex gap-4 overflow-x-auto border-b border-border-hairline px-4">
      {options.map((option) => {
        const chosen = option.value === value;
        return (
          <button
            key={option.value || "all"}
            type="button"
            aria-pressed={chosen}
            onClick={() => onChange(option.value)}
            className={`-mb-px flex shrink-0 items-center gap-1.5 border-b-2 py-2.5 text-ui font-medium ${chosen ? "border-accent text-ink-primary" : "border-transparent text-ink-secondary hover:text-ink-primary"}`}
          >
            {option.label}
            {option.count !== undefined && option.count !== null && (
              <span className="rounded-full bg-surface-sunken px-1.5 text-caption text-ink-secondary">
                {option.count}
              </span>
            )}
          </button>
        );
      })}
    </div>
  );
}
