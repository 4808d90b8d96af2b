import { type ReactNode, useCallback, useEffect, useMemo, useReducer, useRef } from "react";
import { useLocation, useNavigate } from "react-router";
import { fetchItems } from "../accounts/api";
import type { DateRange } from "../domain/dates";
import { linkClass } from "../ui/classes";
import { RetryBanner } from "../ui/RetryBanner";
import { useToast } from "../ui/toast";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { fetchCategories, fetchReviewList, updateTransaction } from "./api";
import { BulkBar } from "./BulkBar";
import { skippedText } from "./bulk";
import { ExportMenu } from "./ExportMenu";
import { FiltersBar } from "./FiltersBar";
import { linkStart } from "./linkStart";
import { type DatePreset, groupByDay, presetSummaryLabels } from "./listView";
import { Pagination } from "./Pagination";
import { queryString } from "./query";
import { SummaryAside } from "./SummaryAside";
import { TransactionDrawer } from "./TransactionDrawer";
import { TransactionGroups } from "./TransactionGroups";
import { TransferReview } from "./TransferReview";
import {
  initialTransactionsView,
  listEntrance,
  listQuery,
  transactionsView,
} from "./transactionsView";
import { merchantText } from "./transactionText";
import type { TransactionDetail, TransactionFilters, TransactionRow } from "./types";
import { useTransactionList } from "./useTransactionList";

// Kept while a list has not answered (or failed): one array, so the rows never redraw for it.
const none: never[] = [];

/**
 * The element that scrolls the list: the layout's main column in the desktop window, the
 * document where the window itself scrolls.
 */
function scrollingColumnOf(element: Element): Element | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowY } = getComputedStyle(node);
    if ((overflowY === "auto" || overflowY === "scroll") && node.scrollHeight > node.clientHeight)
      return node;
  }
  return document.scrollingElement;
}

/** The household's ledger at /transactions: filtered, paged, grouped by day. */
export function TransactionsPage() {
  const location = useLocation();
  const navigate = useNavigate();
  const toast = useToast();
  const { run } = useRun();
  const [view, dispatch] = useReducer(transactionsView, location.search, (search) =>
    initialTransactionsView(linkStart(search)),
  );
  const { filters, preset, custom, uncategorized, page, openId, selection } = view;
  const listBox = useRef<HTMLDivElement>(null);

  const query = useMemo(
    () => listQuery({ filters, preset, custom, uncategorized, page }, new Date()),
    [filters, preset, custom, uncategorized, page],
  );
  // Asked before the page's other lists: the first rows wait only for this answer, and a
  // service that answers in turn would otherwise work through the categories first. Its answer
  // enters as the turn of its request says; the rows on screen keep their entrance till then.
  const list = useTransactionList(query, queryString(query), view.reload, listEntrance(view.turn));
  const current = list.page;
  const refresh = useCallback(() => dispatch({ type: "reload" }), []);
  // Their failures leave the filter options empty and no review link.
  const categories = useLoad(fetchCategories, []).data ?? none;
  const items = useLoad(fetchItems, []).data ?? none;
  const review = useLoad(fetchReviewList, []);
  const reviewCount = review.error ? 0 : (review.data?.length ?? 0);
  const countReview = review.reload;

  // biome-ignore lint/correctness/useExhaustiveDependencies: read on the first mount only
  useEffect(() => {
    // The open link is read once; the address then shows the page alone.
    if (view.openId) void navigate(location.pathname, { replace: true });
  }, []);

  // A load past the last page (its only row hidden, say) moves to the last page.
  useEffect(() => {
    if (current && current.rows.length === 0 && current.page > 1 && current.total > 0) {
      dispatch({ type: "pastEnd", lastPage: Math.ceil(current.total / current.pageSize) });
    }
  }, [current]);

  const changePage = (next: number) => {
    dispatch({ type: "page", page: next });
    const column = listBox.current && scrollingColumnOf(listBox.current);
    column?.scrollTo({ top: 0 });
  };

  // The rows' callbacks keep their identity across renders, so a render that changes nothing
  // on the page's rows (a page button pressed, a request starting) leaves the rows alone.
  const { edit } = list;
  const editRow = useCallback(
    (id: string, change: (row: TransactionRow) => TransactionRow) =>
      edit((answer) => ({
        ...answer,
        rows: answer.rows.map((row) => (row.id === id ? change(row) : row)),
      })),
    [edit],
  );

  const hide = useCallback(
    async (row: TransactionRow) => {
      const result = await run(() => updateTransaction(row.id, { hidden: true }));
      if (!result.ok) return;
      refresh();
      toast.info(`Hid ${merchantText(row)}`, {
        action: {
          label: "Undo",
          onClick: () =>
            void run(() => updateTransaction(row.id, { hidden: false }), "Restored").then(
              (undone) => {
                if (undone.ok) refresh();
              },
            ),
        },
      });
    },
    [run, toast, refresh],
  );

  const selectRow = useCallback(
    (id: string, { shiftKey }: { shiftKey: boolean }) =>
      dispatch({
        type: "select",
        id,
        shiftKey,
        pageIds: current?.rows.map((row) => row.id) ?? [],
      }),
    [current],
  );
  const openRow = useCallback((id: string) => dispatch({ type: "open", id }), []);
  const changeFilters = useCallback(
    (next: TransactionFilters) => dispatch({ type: "filters", filters: next }),
    [],
  );
  const changePreset = useCallback(
    (next: DatePreset) => dispatch({ type: "preset", preset: next }),
    [],
  );
  const changeCustom = useCallback((range: DateRange) => dispatch({ type: "custom", range }), []);
  const changeCategory = useCallback(
    (id: string, name: string) =>
      editRow(id, (row) => ({ ...row, category: name, userCategory: name })),
    [editRow],
  );
  const resetCategory = useCallback(
    (id: string, detail: TransactionDetail | null) =>
      detail
        ? editRow(id, (row) => ({ ...row, category: detail.category, userCategory: null }))
        : refresh(),
    [editRow, refresh],
  );
  const hideRow = useCallback((row: TransactionRow) => void hide(row), [hide]);
  const groups = useMemo(() => (current ? groupByDay(current.rows) : []), [current]);

  const loanAccount = items.some((item) =>
    item.accounts.some((account) => account.id === filters.accountId && account.type === "loan"),
  );

  let listArea: ReactNode = null;
  if (!list.error) {
    if (!current)
      listArea = <p className="py-8 text-center text-body text-ink-muted">Loading transactions…</p>;
    else if (current.rows.length === 0) {
      listArea = (
        <div className="py-12 text-center">
          <p className="text-lead font-medium text-ink-primary">Nothing in this range</p>
          <p className="mt-1 text-ui text-ink-muted">
            Try a wider date range or clear the filters above.
          </p>
        </div>
      );
    } else {
      listArea = (
        // A new element for every answer (a write's reload, a filter, a page), so the
        // entrance plays each time the rows arrive.
        <div key={list.loads} className={list.entrance} data-testid="transaction-list">
          <TransactionGroups
            groups={groups}
            categories={categories}
            openId={openId}
            selectedIds={selection}
            onCategoryChange={changeCategory}
            onResetCategory={resetCategory}
            onSelectRow={selectRow}
            onRuleApplied={refresh}
            onHide={hideRow}
            onOpen={openRow}
          />
          <Pagination
            page={current.page}
            pageSize={current.pageSize}
            total={current.total}
            onChange={changePage}
          />
        </div>
      );
    }
  }

  return (
    // No side padding of its own (the main column has it), so the toolbar holds one line at
    // the window's default width.
    <div data-tour="transactions" className="mx-auto flex w-full max-w-5xl flex-col gap-4 py-6">
      <header className="flex items-center justify-between gap-3">
        <h1 className="text-heading font-semibold text-ink-primary">Transactions</h1>
        <div className="flex items-center gap-3">
          {reviewCount > 0 && (
            <button
              type="button"
              className={`${linkClass} text-ui`}
              onClick={() => dispatch({ type: "reviewing", open: true })}
            >
              {reviewCount === 1 ? "1 transfer needs" : `${reviewCount} transfers need`} review →
            </button>
          )}
          <ExportMenu query={query} />
        </div>
      </header>
      <FiltersBar
        filters={filters}
        preset={preset}
        custom={custom}
        categories={categories}
        items={items}
        onFiltersChange={changeFilters}
        onPresetChange={changePreset}
        onCustomChange={changeCustom}
      />
      {list.error && <RetryBanner what="transactions" error={list.error} onRetry={refresh} />}
      <div className="grid gap-8 lg:grid-cols-[minmax(0,1fr)_232px]">
        {/* Dimmed at once rather than faded: a fade repaints the whole list on every frame while
            the answer is on its way, and the new rows wait behind those frames. */}
        <div ref={listBox} className={`min-w-0 ${list.loading ? "opacity-50" : ""}`}>
          {listArea}
        </div>
        {current && !list.error && (
          <SummaryAside
            summary={current.summary}
            rangeLabel={presetSummaryLabels[preset]}
            uncategorizedOnly={uncategorized}
            loanAccount={loanAccount}
            onToggleUncategorized={() => dispatch({ type: "toggleUncategorized" })}
          />
        )}
      </div>
      {selection.size > 0 && (
        <BulkBar
          selectedIds={selection}
          categories={categories}
          onClear={() => dispatch({ type: "clearSelection" })}
          onApplied={(_, answer) => {
            dispatch({ type: "bulkApplied" });
            const skipped = skippedText(answer.skipped);
            if (skipped) toast.info(skipped);
          }}
        />
      )}
      {openId && (
        <TransactionDrawer
          key="drawer"
          transactionId={openId}
          categories={categories}
          onClose={() => dispatch({ type: "open", id: null })}
          onChanged={(detail) => {
            if (detail.hidden) dispatch({ type: "openHidden" });
            else {
              editRow(detail.id, (row) => ({
                ...row,
                category: detail.category,
                userCategory: detail.userCategory,
                splits: detail.splits,
              }));
            }
          }}
          onUnpaired={() => {
            countReview();
            refresh();
          }}
          onSplitChanged={refresh}
          onManualEdited={refresh}
          onManualDeleted={() => dispatch({ type: "openDeleted" })}
        />
      )}
      {view.reviewing && (
        <TransferReview
          onClose={() => dispatch({ type: "reviewing", open: false })}
          onPaired={() => {
            countReview();
            refresh();
          }}
        />
      )}
    </div>
  );
}
