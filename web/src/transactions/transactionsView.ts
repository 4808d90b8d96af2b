// What the transaction list page shows and asks for, and how each of its controls changes that.
// Pure, so the page only loads, scrolls and dispatches.
import type { DateRange } from "../domain/dates";
import type { LinkStart } from "./linkStart";
import { type DatePreset, presetRange, selectRange, toggleSelection } from "./listView";
import type { TransactionFilters, TransactionQuery } from "./types";

/**
 * The direction of the last page change; a reload keeps it, a change of the filters, the
 * preset, the custom range or the uncategorized switch clears it.
 */
export type Turn = "forward" | "back" | null;

export type TransactionsView = {
  filters: TransactionFilters;
  preset: DatePreset;
  custom: DateRange;
  uncategorized: boolean;
  page: number;
  turn: Turn;
  /** Raised to ask for the same query again (Retry, and after a write that changes the list). */
  reload: number;
  /** The transaction whose drawer is open. */
  openId: string | null;
  selection: ReadonlySet<string>;
  lastClicked: string | null;
  reviewing: boolean;
};

export type TransactionsViewEvent =
  | { type: "filters"; filters: TransactionFilters }
  | { type: "preset"; preset: DatePreset }
  | { type: "custom"; range: DateRange }
  | { type: "toggleUncategorized" }
  /** A page chosen by the user. */
  | { type: "page"; page: number }
  /** An answer past the last page (its only row hidden, say): on to the last one. */
  | { type: "pastEnd"; lastPage: number }
  | { type: "reload" }
  /** A row's checkbox; `pageIds` are the current page's rows in order, for a Shift range. */
  | { type: "select"; id: string; shiftKey: boolean; pageIds: readonly string[] }
  | { type: "clearSelection" }
  /** A bulk change went through: its rows are done with and the list has changed. */
  | { type: "bulkApplied" }
  | { type: "open"; id: string | null }
  /** The open transaction was hidden from the drawer: it leaves the list. */
  | { type: "openHidden" }
  /**
   * The open transaction was deleted from the drawer (which closes itself): it leaves the list
   * and the selection, where a bulk change would now be refused.
   */
  | { type: "openDeleted" }
  | { type: "reviewing"; open: boolean };

export function initialTransactionsView(start: LinkStart): TransactionsView {
  return {
    filters: start.category ? { category: start.category } : {},
    preset: start.custom ? "custom" : "30d",
    custom: start.custom ?? { from: "", to: "" },
    uncategorized: start.uncategorized,
    page: 1,
    turn: null,
    reload: 0,
    openId: start.openId,
    selection: new Set(),
    lastClicked: null,
    reviewing: false,
  };
}

const firstPage = { page: 1, turn: null } as const;

export function transactionsView(
  state: TransactionsView,
  event: TransactionsViewEvent,
): TransactionsView {
  switch (event.type) {
    case "filters":
      return { ...state, ...firstPage, filters: event.filters };
    case "preset":
      return { ...state, ...firstPage, preset: event.preset };
    case "custom":
      return { ...state, ...firstPage, custom: event.range };
    case "toggleUncategorized":
      return { ...state, ...firstPage, uncategorized: !state.uncategorized };
    case "page":
      return { ...state, page: event.page, turn: event.page > state.page ? "forward" : "back" };
    case "pastEnd":
      return { ...state, page: event.lastPage };
    case "reload":
      return { ...state, reload: state.reload + 1 };
    case "select":
      return {
        ...state,
        selection:
          event.shiftKey && state.lastClicked !== null
            ? selectRange(state.selection, event.pageIds, state.lastClicked, event.id)
            : toggleSelection(state.selection, event.id),
        lastClicked: event.id,
      };
    case "clearSelection":
      return { ...state, selection: new Set() };
    case "bulkApplied":
      return { ...state, selection: new Set(), reload: state.reload + 1 };
    case "open":
      return { ...state, openId: event.id };
    case "openHidden":
      return { ...state, openId: null, reload: state.reload + 1 };
    case "openDeleted": {
      const selection = new Set(state.selection);
      if (state.openId !== null) selection.delete(state.openId);
      return { ...state, selection, reload: state.reload + 1 };
    }
    case "reviewing":
      return { ...state, reviewing: event.open };
  }
}

/**
 * The list's query: the filters, then the dates (a custom range without its empty end, else the
 * preset's start as of `now`), the uncategorized switch and the page.
 */
export function listQuery(
  view: Pick<TransactionsView, "filters" | "preset" | "custom" | "uncategorized" | "page">,
  now: Date,
): TransactionQuery {
  const { filters, preset, custom, uncategorized, page } = view;
  const dates =
    preset === "custom"
      ? { from: custom.from, ...(custom.to ? { to: custom.to } : {}) }
      : presetRange(preset, now);
  return { ...filters, ...dates, uncategorized, page };
}

/**
 * The list's entrance class, played by every answer: after a page change every answer (that
 * page's, and a write's reload on it) turns in its direction; otherwise it rises in. Taken as a
 * request is sent and played when its answer arrives.
 */
export function listEntrance(turn: Turn): string {
  if (turn === "forward") return "turn-forward";
  if (turn === "back") return "turn-back";
  return "rise";
}
