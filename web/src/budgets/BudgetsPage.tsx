import { ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";
import { useSearchParams } from "react-router";
import { categoryLabel } from "../domain/categories";
import { addMonths, localDateString, monthKey, monthName, shortMonthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { addableCategories, monthFromQuery } from "../planning/budgetFigures";
import type { BudgetMonth } from "../planning/types";
import { CategoryPicker } from "../transactions/CategoryPicker";
import { cardClass, ghostButtonClass, monoLabelClass, secondaryButtonClass } from "../ui/classes";
import { pairEnded } from "../ui/pressEnd";
import { RetryBanner } from "../ui/RetryBanner";
import { useDismiss } from "../ui/useDismiss";
import { useHeldHeight } from "../ui/useHeldHeight";
import { BudgetCard } from "./BudgetCard";
import { LimitEditor } from "./LimitEditor";
import { useBudgetMonth } from "./useBudgetMonth";

type Editing = { category: string; fresh: boolean };

/** One month of spending against the household's category limits. */
export function BudgetsPage() {
  const [params, setParams] = useSearchParams();
  const localMonth = monthKey(localDateString());
  const month = monthFromQuery(params.get("month"), localMonth);
  const [editing, setEditing] = useState<Editing | null>(null);
  // The category of the new-budget card, drawn first in the grid while it has no line. It may
  // outlast its edit for a moment: see `edit`.
  const [newCategory, setNewCategory] = useState<string | null>(null);
  const { data, loading, error, reload, saving, saveLimit } = useBudgetMonth(month, () => {
    setEditing(null);
    setNewCategory(null);
  });
  // The save under way, which leaving a new card's field may have sent.
  const lastSave = useRef<Promise<boolean>>(Promise.resolve(false));
  const todayMonth = data?.today ? monthKey(data.today) : localMonth;

  // The month the arrows step from: the one last asked for, so a second press that comes before
  // the page has drawn the first one's month steps on from it, not from the month still shown.
  const shown = useRef(month);
  const asked = useRef(month);
  if (shown.current !== month) {
    shown.current = month;
    asked.current = month;
  }

  // Another month may be shorter: on a page scrolled to its end the window would then pull the
  // stepper down from under a second press.
  const pageRef = useHeldHeight<HTMLDivElement>();

  const goTo = (next: string) => {
    asked.current = next;
    const query = new URLSearchParams(params);
    if (next === localMonth) query.delete("month");
    else query.set("month", next);
    setParams(query);
  };

  const save = async (category: string, cents: number) => {
    const saving = saveLimit(category, cents);
    lastSave.current = saving;
    // Only the saved card closes: leaving its field for another card's button opened that one.
    if (await saving) {
      setEditing((now) => (now?.category === category ? null : now));
      setNewCategory((now) => (now === category ? null : now));
    }
  };

  const edit = (next: Editing | null) => {
    setEditing(next);
    // Another new budget takes the new card's place, so nothing moves.
    if (next?.fresh) {
      setNewCategory(next.category);
      return;
    }
    // Once the new card goes, every card after it moves back a place: not under the second
    // press of the pair that left it, and not before the save that leaving it sent has answered,
    // so that its category's own card takes its sorted place in the same moment.
    const left = newCategory;
    if (left === null) return;
    void (async () => {
      await lastSave.current;
      await pairEnded();
      setNewCategory((now) => (now === left ? null : now));
    })();
  };

  if (error) {
    return (
      <div data-tour="budgets" className="mx-auto flex w-full max-w-6xl flex-col gap-5 p-6">
        <RetryBanner what="budgets" error={error} onRetry={reload} />
      </div>
    );
  }

  return (
    <div
      ref={pageRef}
      data-tour="budgets"
      className="mx-auto flex w-full max-w-6xl flex-col gap-5 p-6"
    >
      {!data ? (
        <p className="text-body text-ink-muted">Loading budgets…</p>
      ) : (
        <div
          className={`rise flex flex-col gap-5 transition-opacity ${loading ? "opacity-50" : ""}`}
        >
          <Header
            data={data}
            month={month}
            onMonth={(by) => goTo(addMonths(asked.current, by))}
            thisMonthShown={month === todayMonth}
            onThisMonth={() => goTo(todayMonth)}
          />
          <Grid
            data={data}
            editing={editing}
            newCategory={newCategory}
            saving={saving}
            onEdit={edit}
            onSave={(category, cents) => void save(category, cents)}
            onCancel={() => edit(null)}
          />
        </div>
      )}
    </div>
  );
}

function Header({
  data,
  month,
  onMonth,
  thisMonthShown,
  onThisMonth,
}: {
  data: BudgetMonth;
  month: string;
  onMonth: (by: number) => void;
  thisMonthShown: boolean;
  onThisMonth: () => void;
}) {
  const overCount = data.budgeted.filter((line) => line.over).length;
  return (
    <header className="flex flex-wrap items-end justify-between gap-5">
      {/* The figures come and go with the month ("Day" only for the current one); their width is
          held, so the stepper sits beside them or under them by the window's width alone and its
          arrows stay put from month to month. */}
      <dl className="flex min-w-[min(30rem,100%)] flex-wrap gap-8">
        <div className="flex flex-col gap-0.5">
          <dt className={`${monoLabelClass} text-ink-muted`}>Spent this month</dt>
          <dd className="text-heading font-semibold text-ink-primary tabular-nums">
            {formatMoney(data.totalSpentCents)}
            {data.budgetedLimitCents > 0 && (
              <span className="text-body font-normal text-ink-muted">
                {" "}
                of {formatMoney(data.budgetedLimitCents)}
              </span>
            )}
          </dd>
        </div>
        {data.budgeted.length > 0 && (
          <div className="flex flex-col gap-0.5">
            <dt className={`${monoLabelClass} text-ink-muted`}>Over limit</dt>
            <dd
              className={`text-heading font-semibold tabular-nums ${overCount > 0 ? "text-negative" : "text-ink-primary"}`}
            >
              {overCount} of {data.budgeted.length}
            </dd>
          </div>
        )}
        {data.current && (
          <div className="flex flex-col gap-0.5">
            <dt className={`${monoLabelClass} text-ink-muted`}>Day</dt>
            <dd className="text-heading font-semibold text-ink-primary tabular-nums">
              {data.dayOfMonth} of {data.daysInMonth}
            </dd>
          </div>
        )}
      </dl>
      <div className="flex items-center gap-1.5">
        <button
          type="button"
          aria-label="Previous month"
          className={ghostButtonClass}
          onClick={() => onMonth(-1)}
        >
          <ChevronLeft aria-hidden size={15} />
        </button>
        <span className="min-w-32 text-center text-body-lg font-medium text-ink-primary">
          {monthName(month)} {month.slice(0, 4)}
        </span>
        <button
          type="button"
          aria-label="Next month"
          className={ghostButtonClass}
          onClick={() => onMonth(1)}
        >
          <ChevronRight aria-hidden size={15} />
        </button>
        <button
          type="button"
          data-demo="current-month"
          data-writable=""
          className={secondaryButtonClass}
          disabled={thisMonthShown}
          onClick={onThisMonth}
        >
          This month
        </button>
      </div>
    </header>
  );
}

function Grid({
  data,
  editing,
  newCategory,
  saving,
  onEdit,
  onSave,
  onCancel,
}: {
  data: BudgetMonth;
  editing: Editing | null;
  newCategory: string | null;
  saving: boolean;
  onEdit: (editing: Editing) => void;
  onSave: (category: string, cents: number) => void;
  onCancel: () => void;
}) {
  const lineOf = (category: string) => data.budgeted.find((line) => line.category === category);
  const newCard = newCategory !== null && !lineOf(newCategory) ? newCategory : null;
  const limitCard = (category: string, initialCents: number | null) => (
    <LimitCard
      key={`limit-${category}`}
      category={category}
      left={editing?.category !== category}
      month={data.month}
      initialCents={initialCents}
      saving={saving}
      onSave={(cents) => onSave(category, cents)}
      onCancel={onCancel}
    />
  );
  return (
    <>
      {newCard === null && data.budgeted.length === 0 ? (
        <p className="py-6 text-center text-body text-ink-muted">Nothing budgeted this month</p>
      ) : (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(240px,1fr))] gap-3">
          {newCard !== null && limitCard(newCard, null)}
          {data.budgeted.map((line) =>
            editing?.category === line.category ? (
              limitCard(line.category, line.limitCents)
            ) : (
              <BudgetCard
                key={`${data.month}:${line.category}`}
                line={line}
                month={data}
                onEdit={() => onEdit({ category: line.category, fresh: false })}
              />
            ),
          )}
        </div>
      )}
      <section aria-label="Not budgeted" className="flex flex-col gap-3">
        <div className="flex items-center justify-between">
          <h2 className="text-lead font-medium text-ink-primary">
            Not budgeted · {formatMoney(data.unbudgetedSpentCents)}
          </h2>
          <AddBudget
            categories={addableCategories(data)}
            onChoose={(category) => onEdit({ category, fresh: true })}
          />
        </div>
        <div className="grid grid-cols-[repeat(auto-fill,minmax(200px,1fr))] gap-2">
          {data.unbudgeted.map((line) => (
            <div
              key={line.category ?? ""}
              className="flex items-center justify-between gap-2 rounded-lg border border-border-subtle bg-surface-card px-3 py-2 text-ui"
            >
              <span className="min-w-0">
                <span className="block truncate text-ink-primary">
                  {categoryLabel(line.category)}
                </span>
                <span className="text-ink-muted tabular-nums">{formatMoney(line.spentCents)}</span>
              </span>
              {line.category !== null && (
                <button
                  type="button"
                  className={`${ghostButtonClass} shrink-0`}
                  onClick={() => onEdit({ category: line.category ?? "", fresh: true })}
                >
                  Set a limit
                </button>
              )}
            </div>
          ))}
        </div>
      </section>
    </>
  );
}

function LimitCard({
  category,
  left,
  month,
  initialCents,
  saving,
  onSave,
  onCancel,
}: {
  category: string;
  /** A new card whose edit has ended, kept in its place for a moment: it takes no press. */
  left: boolean;
  month: string;
  initialCents: number | null;
  saving: boolean;
  onSave: (cents: number) => void;
  onCancel: () => void;
}) {
  return (
    <article
      aria-label={`Limit for ${categoryLabel(category)}`}
      inert={left}
      className={`${cardClass} flex flex-col gap-2 border-t-[3px] border-t-accent`}
    >
      <h3 className="truncate text-body font-medium text-ink-primary">{categoryLabel(category)}</h3>
      <LimitEditor
        initialCents={initialCents}
        saving={saving}
        onSave={onSave}
        onCancel={onCancel}
      />
      <p className="text-caption text-ink-muted">
        from {shortMonthName(month)} {month.slice(0, 4)} · ↵ save · esc cancel
      </p>
    </article>
  );
}

function AddBudget({
  categories,
  onChoose,
}: {
  categories: string[];
  onChoose: (category: string) => void;
}) {
  const [open, setOpen] = useState(false);
  const area = useDismiss(open, () => setOpen(false));
  return (
    <div ref={area} className="relative">
      <button type="button" className={secondaryButtonClass} onClick={() => setOpen(!open)}>
        + Add budget
      </button>
      {open && (
        <CategoryPicker
          current={null}
          categories={categories}
          heading="Budget a category"
          confirmLabel="Next"
          saving={false}
          onChoose={(category) => {
            setOpen(false);
            onChoose(category);
          }}
          onClose={() => setOpen(false)}
        />
      )}
    </div>
  );
}
