import { type ReactNode, useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { fetchItems } from "../accounts/api";
import type { PlaidItem } from "../accounts/types";
import type { DateRange } from "../domain/dates";
import { linkClass } from "../ui/classes";
import { RetryBanner } from "../ui/RetryBanner";
import { useToast } from "../ui/toast";
import { useRun } from "../ui/useRun";
import { fetchCategories, fetchReviewList, updateTransaction } from "./api";
import { BulkBar } from "./BulkBar";
import { skippedText } from "./bulk";
import { ExportMenu } from "./ExportMenu";
import { FiltersBar } from "./FiltersBar";
import { linkStart } from "./linkStart";
import {
  type DatePreset,
  groupByDay,
  presetRange,
  presetSummaryLabels,
  selectRange,
  toggleSelection,
} from "./listView";
import { Pagination } from "./Pagination";
import { queryString } from "./query";
import { SummaryAside } from "./SummaryAside";
import { TransactionDrawer } from "./TransactionDrawer";
import { TransactionGroups } from "./TransactionGroups";
import { TransferReview } from "./TransferReview";
import { merchantText } from "./transactionText";
import type {
  TransactionDetail,
  TransactionFilters,
  TransactionQuery,
  TransactionRow,
} from "./types";
import { useTransactionList } from "./useTransactionList";

type Turn = "forward" | "back" | null;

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
  const [start] = useState(() => linkStart(location.search));
  const [filters, setFilters] = useState<TransactionFilters>(() =>
    start.category ? { category: start.category } : {},
  );
  const [preset, setPreset] = useState<DatePreset>(start.custom ? "custom" : "30d");
  const [custom, setCustom] = useState<DateRange>(start.custom ?? { from: "", to: "" });
  const [uncategorized, setUncategorized] = useState(start.uncategorized);
  const [page, setPage] = useState(1);
  const [turn, setTurn] = useState<Turn>(null);
  const [reload, setReload] = useState(0);
  const [openId, setOpenId] = useState<string | null>(start.openId);
  const [selection, setSelection] = useState<Set<string>>(() => new Set());
  const [lastClicked, setLastClicked] = useState<string | null>(null);
  const [categories, setCategories] = useState<string[]>([]);
  const [items, setItems] = useState<PlaidItem[]>([]);
  const [reviewCount, setReviewCount] = useState(0);
  const [reviewing, setReviewing] = useState(false);
  const listBox = useRef<HTMLDivElement>(null);

  const query = useMemo<TransactionQuery>(() => {
    const dates =
      preset === "custom"
        ? { from: custom.from, ...(custom.to ? { to: custom.to } : {}) }
        : presetRange(preset, new Date());
    return { ...filters, ...dates, uncategorized, page };
  }, [filters, preset, custom, uncategorized, page]);
  // Asked before the page's other lists: the first rows wait only for this answer, and a
  // service that answers in turn would otherwise work through the categories first.
  const list = useTransactionList(query, queryString(query), reload);
  const current = list.page;
  const refresh = useCallback(() => setReload((n) => n + 1), []);

  // biome-ignore lint/correctness/useExhaustiveDependencies: read on the first mount only
  useEffect(() => {
    // The open link is read once; the address then shows the page alone.
    if (start.openId) void navigate(location.pathname, { replace: true });
    fetchCategories().then(setCategories, () => {});
    fetchItems().then(setItems, () => {});
  }, []);

  // Only the newest count applies: a pairing's recount may overtake the first one.
  const reviewRequest = useRef(0);
  const countReview = useCallback(() => {
    const request = ++reviewRequest.current;
    fetchReviewList().then(
      (list) => request === reviewRequest.current && setReviewCount(list.length),
      () => request === reviewRequest.current && setReviewCount(0),
    );
  }, []);
  useEffect(countReview, [countReview]);

  // A load past the last page (its only row hidden, say) moves to the last page.
  useEffect(() => {
    if (current && current.rows.length === 0 && current.page > 1 && current.total > 0) {
      setPage(Math.ceil(current.total / current.pageSize));
    }
  }, [current]);

  const toFirstPage = () => {
    setPage(1);
    setTurn(null);
  };
  const changePage = (next: number) => {
    setTurn(next > page ? "forward" : "back");
    setPage(next);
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
    (id: string, { shiftKey }: { shiftKey: boolean }) => {
      const pageIds = current?.rows.map((row) => row.id) ?? [];
      setSelection((selected) =>
        shiftKey && lastClicked !== null
          ? selectRange(selected, pageIds, lastClicked, id)
          : toggleSelection(selected, id),
      );
      setLastClicked(id);
    },
    [current, lastClicked],
  );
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
  // The list rises in on its first answer and turns with the pages; a reload after a write
  // updates its rows in place, without playing anything again.
  const entrance =
    turn === "forward"
      ? "turn-forward"
      : turn === "back"
        ? "turn-back"
        : list.loads <= 1
          ? "rise"
          : "";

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
        <div key={current.page} className={entrance} data-testid="transaction-list">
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
            onOpen={setOpenId}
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
              onClick={() => setReviewing(true)}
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
        onFiltersChange={(next) => {
          setFilters(next);
          toFirstPage();
        }}
        onPresetChange={(next) => {
          setPreset(next);
          toFirstPage();
        }}
        onCustomChange={(next) => {
          setCustom(next);
          toFirstPage();
        }}
      />
      {list.error && <RetryBanner what="transactions" error={list.error} onRetry={refresh} />}
      <div className="grid gap-8 lg:grid-cols-[minmax(0,1fr)_232px]">
        <div
          ref={listBox}
          className={`min-w-0 transition-opacity ${list.loading ? "opacity-50" : ""}`}
        >
          {listArea}
        </div>
        {current && !list.error && (
          <SummaryAside
            summary={current.summary}
            rangeLabel={presetSummaryLabels[preset]}
            uncategorizedOnly={uncategorized}
            loanAccount={loanAccount}
            onToggleUncategorized={() => {
              setUncategorized((on) => !on);
              toFirstPage();
            }}
          />
        )}
      </div>
      {selection.size > 0 && (
        <BulkBar
          selectedIds={selection}
          categories={categories}
          onClear={() => setSelection(new Set())}
          onApplied={(_, answer) => {
            setSelection(new Set());
            const skipped = skippedText(answer.skipped);
            if (skipped) toast.info(skipped);
            refresh();
          }}
        />
      )}
      {openId && (
        <TransactionDrawer
          key="drawer"
          transactionId={openId}
          categories={categories}
          onClose={() => setOpenId(null)}
          onChanged={(detail) => {
            if (detail.hidden) {
              setOpenId(null);
              refresh();
            } else {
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
          onManualDeleted={refresh}
        />
      )}
      {reviewing && (
        <TransferReview
          onClose={() => setReviewing(false)}
          onPaired={() => {
            countReview();
            refresh();
          }}
        />
      )}
    </div>
  );
}
