import { act, renderHook } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fetchTransactions } from "./api";
import { queryString } from "./query";
import type { TransactionPage, TransactionQuery } from "./types";
import { useTransactionList } from "./useTransactionList";

vi.mock("./api", () => ({ fetchTransactions: vi.fn() }));

const answer = (page: number): TransactionPage => ({
  rows: [],
  total: 60,
  page,
  pageSize: 25,
  summary: {
    inCents: 0,
    outCents: 0,
    netCents: 0,
    transferCents: 0,
    count: 0,
    topCategories: [],
    uncategorizedCount: 0,
    uncategorizedOutCents: 0,
  },
});

test("a new query reads as loading from its first render until its own answer, not an older one", async () => {
  const pending = new Map<number, (page: TransactionPage) => void>();
  vi.mocked(fetchTransactions).mockImplementation(
    (query) =>
      new Promise((resolve) => {
        pending.set(query.page ?? 1, resolve);
      }),
  );
  const seen: { page: number; loading: boolean; answered: number | null }[] = [];
  const { result, rerender } = renderHook(
    ({ query }: { query: TransactionQuery }) => {
      const list = useTransactionList(query, queryString(query), 0);
      seen.push({
        page: query.page ?? 1,
        loading: list.loading,
        answered: list.page?.page ?? null,
      });
      return list;
    },
    { initialProps: { query: { page: 1 } } },
  );
  await act(async () => pending.get(1)?.(answer(1)));
  expect(result.current).toMatchObject({ loading: false, loads: 1 });

  seen.length = 0;
  rerender({ query: { page: 2 } });
  rerender({ query: { page: 3 } });
  await act(async () => pending.get(2)?.(answer(2)));
  // Never a render that shows page 1 undimmed under a newer query, nor page 2's late answer.
  expect(seen.every((render) => render.loading && render.answered === 1)).toBe(true);

  await act(async () => pending.get(3)?.(answer(3)));
  expect(result.current).toMatchObject({ loading: false, loads: 2, page: { page: 3 } });
});
