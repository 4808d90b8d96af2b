import { act, renderHook } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { fetchTransactions } from "./api";
import { queryString } from "./query";
import type { TransactionPage, TransactionQuery } from "./types";
import { useTransactionList } from "./useTransactionList";

vi.mock("./api", () => ({ fetchTransactions: vi.fn() }));

afterEach(() => vi.unstubAllGlobals());

const answer = (page: number, search?: string): TransactionPage => ({
  rows: [],
  total: 60,
  page,
  pageSize: 25,
  summary: {
    inCents: 0,
    outCents: 0,
    netCents: 0,
    transferCents: 0,
    count: search?.length ?? 0,
    topCategories: [],
    uncategorizedCount: 0,
    uncategorizedOutCents: 0,
  },
});

/** The list as the page drives it, with every render's flag and shown answer kept. */
function renderList(query: TransactionQuery) {
  const seen: { loading: boolean; answered: TransactionPage | null }[] = [];
  const view = renderHook(
    ({ query }: { query: TransactionQuery }) => {
      const list = useTransactionList(query, queryString(query), 0, "rise");
      seen.push({ loading: list.loading, answered: list.page });
      return list;
    },
    { initialProps: { query } },
  );
  return { ...view, seen };
}

test("a new query reads as loading from its first render until its own answer, not an older one", async () => {
  const pending = new Map<number, (page: TransactionPage) => void>();
  vi.mocked(fetchTransactions).mockImplementation(
    (query) =>
      new Promise((resolve) => {
        pending.set(query.page ?? 1, resolve);
      }),
  );
  const { result, rerender, seen } = renderList({ page: 1 });
  await act(async () => pending.get(1)?.(answer(1)));
  expect(result.current).toMatchObject({ loading: false, loads: 1 });

  seen.length = 0;
  rerender({ query: { page: 2 } });
  rerender({ query: { page: 3 } });
  await act(async () => pending.get(2)?.(answer(2)));
  // Never a render that shows page 1 undimmed under a newer query, nor page 2's late answer.
  expect(seen.every((render) => render.loading && render.answered?.page === 1)).toBe(true);

  await act(async () => pending.get(3)?.(answer(3)));
  expect(result.current).toMatchObject({ loading: false, loads: 2, page: { page: 3 } });
});

test("a query asked again after another is loading until that new request answers", async () => {
  const pending: { search: string; resolve: (page: TransactionPage) => void }[] = [];
  vi.mocked(fetchTransactions).mockImplementation(
    (query) =>
      new Promise((resolve) => {
        pending.push({ search: query.search ?? "", resolve });
      }),
  );
  const answerOf = (index: number) => {
    const asked = pending[index];
    return act(async () => asked?.resolve(answer(1, asked.search)));
  };
  const { result, rerender, seen } = renderList({ search: "a" });
  await answerOf(0);
  expect(result.current).toMatchObject({ loading: false, loads: 1 });

  // "b" typed, then deleted before its answer: "a" is asked again.
  rerender({ query: { search: "ab" } });
  seen.length = 0;
  rerender({ query: { search: "a" } });
  expect(pending.map((asked) => asked.search)).toEqual(["a", "ab", "a"]);
  await answerOf(1);
  expect(seen.every((render) => render.loading && render.answered?.summary.count === 1)).toBe(true);
  await answerOf(2);
  expect(result.current).toMatchObject({ loading: false, loads: 2 });
});

test("a read overtaken by a keystroke runs to its end unheeded; leaving the page cancels the one out", async () => {
  const actual = await vi.importActual<typeof import("./api")>("./api");
  vi.mocked(fetchTransactions).mockImplementation(actual.fetchTransactions);
  const answers = new Map<string, (body: string) => void>();
  const signals: AbortSignal[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn<typeof fetch>(
      (url, init) =>
        new Promise((resolve, reject) => {
          answers.set(new URL(String(url)).search, (body) => resolve(new Response(body)));
          if (init?.signal) signals.push(init.signal);
          init?.signal?.addEventListener("abort", () =>
            reject(new DOMException("aborted", "AbortError")),
          );
        }),
    ),
  );
  const { result, rerender, unmount } = renderList({ search: "t" });
  rerender({ query: { search: "ta" } });
  expect(signals).toHaveLength(2);
  expect(signals[0]?.aborted).toBe(false);

  await act(async () => answers.get("?search=t")?.(JSON.stringify(answer(1, "t"))));
  expect(result.current).toMatchObject({ loading: true, page: null, error: null });

  unmount();
  expect(signals[1]?.aborted).toBe(true);
});
