import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { fetchTransactions } from "./api";
import { TransactionsPage } from "./TransactionsPage";
import { makeDetail } from "./testDetails";
import type { TransactionPage } from "./types";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("../accounts/api", () => ({ fetchItems: vi.fn(async () => []) }));
vi.mock("./api", () => ({
  fetchTransactions: vi.fn(),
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
});

const list = () => screen.getByTestId("transaction-list");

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
])("after %s the list is a new element that rises in", async (_name, act) => {
  render(
    <MemoryRouter initialEntries={["/transactions"]}>
      <ToastProvider>
        <TransactionsPage />
      </ToastProvider>
    </MemoryRouter>,
  );
  await screen.findAllByTestId("transaction-row");
  const first = list();
  expect(first).toHaveClass("rise");
  act();
  await waitFor(() => expect(fetchTransactions).toHaveBeenCalledTimes(2));
  await waitFor(() => expect(list()).not.toBe(first));
  expect(list()).toHaveClass("rise");
  expect(first.isConnected).toBe(false);
});
