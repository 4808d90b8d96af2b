import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { deleteManualTransaction } from "../ledger/api";
import { ToastProvider } from "../ui/toast";
import { fetchTransaction, fetchTransactions } from "./api";
import { TransactionsPage } from "./TransactionsPage";
import { makeDetail } from "./testDetails";
import type { TransactionPage } from "./types";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("../accounts/api", () => ({ fetchItems: vi.fn(async () => []) }));
vi.mock("../ledger/api", () => ({ deleteManualTransaction: vi.fn(async () => undefined) }));
vi.mock("./api", () => ({
  fetchTransactions: vi.fn(),
  fetchTransaction: vi.fn(),
  fetchCategories: vi.fn(async () => []),
  fetchReviewList: vi.fn(async () => []),
  updateTransaction: vi.fn(async () => null),
}));

const answer = (): TransactionPage => ({
  rows: [makeDetail("a"), makeDetail("b")],
  total: 2,
  page: 1,
  pageSize: 25,
  summary: {
    inCents: 0,
    outCents: 8_400,
    netCents: -8_400,
    transferCents: 0,
    count: 2,
    topCategories: [],
    uncategorizedCount: 0,
    uncategorizedOutCents: 0,
  },
});

beforeEach(() => {
  vi.mocked(fetchTransactions)
    .mockReset()
    .mockImplementation(async () => answer());
  // Reduced motion: the drawer closes at once.
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: query.includes("reduce") }));
});
afterEach(() => vi.unstubAllGlobals());

const list = () => screen.getByTestId("transaction-list");

function renderPage() {
  render(
    <MemoryRouter initialEntries={["/transactions"]}>
      <ToastProvider>
        <TransactionsPage />
      </ToastProvider>
    </MemoryRouter>,
  );
}

// Every answer re-creates the list so its entrance plays, not only a page change.
test.each<[string, () => void]>([
  ["a filter", () => fireEvent.click(screen.getByRole("button", { name: "7 days" }))],
  [
    "a search",
    () =>
      fireEvent.change(screen.getByRole("searchbox", { name: "Search transactions" }), {
        target: { value: "taco" },
      }),
  ],
  [
    "a write's reload",
    () => {
      fireEvent.click(screen.getByRole("button", { name: "Actions for Merchant a" }));
      fireEvent.click(screen.getByRole("menuitem", { name: "Hide from ledger" }));
    },
  ],
])("after %s the list is a new element that rises in", async (_name, change) => {
  renderPage();
  await screen.findAllByTestId("transaction-row");
  const first = list();
  expect(first).toHaveClass("rise");
  change();
  await waitFor(() => expect(fetchTransactions).toHaveBeenCalledTimes(2));
  await waitFor(() => expect(list()).not.toBe(first));
  expect(list()).toHaveClass("rise");
  expect(first.isConnected).toBe(false);
});

/** Two pages of rows; the answers wait for `release` while `held` is set. */
function pagedAnswers() {
  const waiting: (() => void)[] = [];
  const paging = { held: false, release: () => act(async () => waiting.shift()?.()) };
  vi.mocked(fetchTransactions).mockImplementation((query) => {
    const page = { ...answer(), total: 50, page: query.page ?? 1 };
    if (!paging.held) return Promise.resolve(page);
    return new Promise((resolve) => waiting.push(() => resolve(page)));
  });
  return paging;
}

// The entrance belongs to the answer: a press changes nothing on the rows still on screen.
test.each<[string, boolean, () => void, string, string]>([
  [
    "a page button",
    false,
    () => fireEvent.click(screen.getByRole("button", { name: "Next page" })),
    "rise",
    "turn-forward",
  ],
  [
    "a preset after paging",
    true,
    () => fireEvent.click(screen.getByRole("button", { name: "7 days" })),
    "turn-forward",
    "rise",
  ],
])(
  "after %s the rows keep their entrance until the answer",
  async (_name, paged, press, before, after) => {
    const paging = pagedAnswers();
    renderPage();
    await screen.findByText("Showing 1–25 of 50");
    if (paged) {
      fireEvent.click(screen.getByRole("button", { name: "Page 2" }));
      await screen.findByText("Showing 26–50 of 50");
    }
    const shown = list();
    expect(shown).toHaveClass(before);
    paging.held = true;
    press();
    expect(fetchTransactions).toHaveBeenCalledTimes(paged ? 3 : 2);
    expect(list()).toBe(shown);
    expect(shown.className).toBe(before);

    await paging.release();
    await waitFor(() => expect(shown.isConnected).toBe(false));
    expect(list().className).toBe(after);
  },
);

test("a transaction deleted in its drawer leaves the selection", async () => {
  vi.mocked(fetchTransaction).mockResolvedValue(makeDetail("a", { origin: "MANUAL" }));
  renderPage();
  fireEvent.click(await screen.findByRole("checkbox", { name: "Select Merchant a" }));
  fireEvent.click(screen.getByRole("checkbox", { name: "Select Merchant b" }));
  const bar = screen.getByRole("region", { name: "Bulk actions" });
  expect(bar).toHaveTextContent("2 selected");

  fireEvent.click(screen.getAllByTestId("transaction-row")[0] as HTMLElement);
  fireEvent.click(await screen.findByRole("button", { name: "Delete transaction" }));
  fireEvent.click(await screen.findByRole("button", { name: "Delete" }));
  await waitFor(() => expect(deleteManualTransaction).toHaveBeenCalledWith("a"));
  await waitFor(() => expect(bar).toHaveTextContent("1 selected"));
  expect(screen.getByRole("checkbox", { name: "Select Merchant b" })).toBeChecked();
});
