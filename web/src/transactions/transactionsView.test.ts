import { expect, test } from "vitest";
import { linkStart } from "./linkStart";
import {
  initialTransactionsView,
  listEntrance,
  listQuery,
  type TransactionsView,
  type TransactionsViewEvent,
  transactionsView,
} from "./transactionsView";

const fresh = initialTransactionsView(linkStart(""));
const view = (fields: Partial<TransactionsView>): TransactionsView => ({ ...fresh, ...fields });
const onPage4 = view({ page: 4, turn: "forward", filters: { search: "tacos" } });
const pageIds = ["a", "b", "c", "d"];

test.each<[string, TransactionsView, TransactionsViewEvent, Partial<TransactionsView>]>([
  [
    "a filter change returns to page 1 with no turn",
    onPage4,
    { type: "filters", filters: { search: "taco" } },
    { filters: { search: "taco" }, page: 1, turn: null },
  ],
  [
    "a preset returns to page 1 and keeps the filters",
    onPage4,
    { type: "preset", preset: "all" },
    { preset: "all", page: 1, turn: null, filters: { search: "tacos" } },
  ],
  [
    "a custom range returns to page 1",
    onPage4,
    { type: "custom", range: { from: "2024-01-01", to: "" } },
    { custom: { from: "2024-01-01", to: "" }, page: 1, turn: null },
  ],
  [
    "the uncategorized switch flips and returns to page 1",
    onPage4,
    { type: "toggleUncategorized" },
    { uncategorized: true, page: 1, turn: null },
  ],
  [
    "a higher page turns forward and keeps the filters",
    onPage4,
    { type: "page", page: 5 },
    { page: 5, turn: "forward", filters: { search: "tacos" } },
  ],
  ["a lower page turns back", onPage4, { type: "page", page: 3 }, { page: 3, turn: "back" }],
  [
    "an answer past the end moves to the last page and keeps the turn",
    onPage4,
    { type: "pastEnd", lastPage: 3 },
    { page: 3, turn: "forward" },
  ],
  [
    "a reload keeps the page and its turn",
    onPage4,
    { type: "reload" },
    { page: 4, reload: 1, turn: "forward" },
  ],
  [
    "a click toggles its row off",
    view({ selection: new Set(["b"]), lastClicked: "a" }),
    { type: "select", id: "b", shiftKey: false, pageIds },
    { selection: new Set(), lastClicked: "b" },
  ],
  [
    "a Shift click adds the rows from the last clicked one",
    view({ selection: new Set(["d"]), lastClicked: "c" }),
    { type: "select", id: "a", shiftKey: true, pageIds },
    { selection: new Set(["a", "b", "c", "d"]), lastClicked: "a" },
  ],
  [
    "a Shift click with no earlier click adds only its row",
    fresh,
    { type: "select", id: "c", shiftKey: true, pageIds },
    { selection: new Set(["c"]), lastClicked: "c" },
  ],
  [
    "a Shift click after a click on another page adds only its row",
    view({ lastClicked: "z" }),
    { type: "select", id: "b", shiftKey: true, pageIds },
    { selection: new Set(["b"]), lastClicked: "b" },
  ],
  [
    "the selection survives a page change",
    view({ selection: new Set(["a"]), page: 2 }),
    { type: "page", page: 3 },
    { selection: new Set(["a"]) },
  ],
  [
    "clear empties the selection",
    view({ selection: new Set(["a", "b"]) }),
    { type: "clearSelection" },
    { selection: new Set() },
  ],
  [
    "a bulk change empties the selection and reloads",
    view({ selection: new Set(["a", "b"]), reload: 2 }),
    { type: "bulkApplied" },
    { selection: new Set(), reload: 3 },
  ],
  ["a row opens its drawer", fresh, { type: "open", id: "tx-1" }, { openId: "tx-1" }],
  [
    "a transaction hidden in its drawer closes it and reloads",
    view({ openId: "tx-1" }),
    { type: "openHidden" },
    { openId: null, reload: 1 },
  ],
  [
    "a transaction deleted in its drawer leaves the selection and reloads",
    view({ openId: "tx-1", selection: new Set(["tx-1", "tx-2"]), reload: 1 }),
    { type: "openDeleted" },
    { selection: new Set(["tx-2"]), reload: 2 },
  ],
  ["the review opens", fresh, { type: "reviewing", open: true }, { reviewing: true }],
])("%s", (_name, from, event, expected) => {
  expect(transactionsView(from, event)).toMatchObject(expected);
});

test.each<[string, string, Partial<TransactionsView>]>([
  ["a bare link starts on 30 days", "", { preset: "30d", filters: {}, openId: null }],
  [
    "a budget card's link starts filtered on its custom range",
    "?category=FOOD&uncategorized=true&from=2024-01-01",
    {
      preset: "custom",
      custom: { from: "2024-01-01", to: "" },
      filters: { category: "FOOD" },
      uncategorized: true,
    },
  ],
  ["an insight's link opens its transaction", "?open=tx%2F1", { openId: "tx/1" }],
])("%s", (_name, search, expected) => {
  expect(initialTransactionsView(linkStart(search))).toMatchObject(expected);
});

const now = new Date(2024, 2, 15, 12);
test.each<[string, Partial<TransactionsView>, object]>([
  ["30 days sets only the start", {}, { from: "2024-02-15", uncategorized: false, page: 1 }],
  ["All sets no dates", { preset: "all" }, { uncategorized: false, page: 1 }],
  [
    "a custom range without an end leaves it out",
    { preset: "custom", custom: { from: "2024-01-10", to: "" }, page: 2 },
    { from: "2024-01-10", uncategorized: false, page: 2 },
  ],
  [
    "filters, a closed custom range and the switch",
    {
      preset: "custom",
      custom: { from: "2024-01-01", to: "2024-01-31" },
      filters: { search: "a b", sort: "date_asc" },
      uncategorized: true,
    },
    {
      search: "a b",
      sort: "date_asc",
      from: "2024-01-01",
      to: "2024-01-31",
      uncategorized: true,
      page: 1,
    },
  ],
])("listQuery: %s", (_name, fields, expected) => {
  expect(listQuery(view(fields), now)).toEqual(expected);
});

// Every answer plays an entrance: it turns in the direction of the last page change until a
// filter, the preset, the custom range or the uncategorized switch changes; else it rises.
// Each case starts on page 4 with no turn, as after a filter change there.
test.each<[string, TransactionsViewEvent[], string]>([
  ["a later page", [{ type: "page", page: 5 }], "turn-forward"],
  ["an earlier page", [{ type: "page", page: 3 }], "turn-back"],
  ["a filter", [{ type: "filters", filters: { search: "x" } }], "rise"],
  [
    "a filter after a page change",
    [
      { type: "page", page: 5 },
      { type: "preset", preset: "all" },
    ],
    "rise",
  ],
  [
    "a custom range after a page change",
    [
      { type: "page", page: 5 },
      { type: "custom", range: { from: "2024-01-01", to: "" } },
    ],
    "rise",
  ],
  [
    "the uncategorized switch after a page change",
    [{ type: "page", page: 3 }, { type: "toggleUncategorized" }],
    "rise",
  ],
  ["a write's reload", [{ type: "reload" }], "rise"],
  ["a bulk change", [{ type: "bulkApplied" }], "rise"],
  [
    "a write's reload after paging back",
    [{ type: "page", page: 3 }, { type: "reload" }],
    "turn-back",
  ],
  [
    "a bulk change after paging forward",
    [{ type: "page", page: 5 }, { type: "bulkApplied" }],
    "turn-forward",
  ],
  [
    "a hidden drawer row after paging forward",
    [{ type: "page", page: 5 }, { type: "openHidden" }],
    "turn-forward",
  ],
  [
    "a reload after paging forward, then a filter",
    [{ type: "page", page: 5 }, { type: "reload" }, { type: "filters", filters: {} }],
    "rise",
  ],
])("the entrance after %s", (_name, events, expected) => {
  const after = events.reduce(transactionsView, view({ page: 4, turn: null }));
  expect(listEntrance(after.turn)).toBe(expected);
});

test("the first answer rises in", () => {
  expect(listEntrance(fresh.turn)).toBe("rise");
});
