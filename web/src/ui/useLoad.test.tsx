import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { useLoad } from "./useLoad";

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

describe("useLoad", () => {
  test("only the newest request's answer is applied", async () => {
    const first = deferred<string>();
    const second = deferred<string>();
    const answers = { a: first, b: second };
    const { result, rerender } = renderHook(
      ({ key }: { key: "a" | "b" }) => useLoad(() => answers[key].promise, [key]),
      { initialProps: { key: "a" as "a" | "b" } },
    );
    rerender({ key: "b" });
    await act(async () => second.resolve("new"));
    await act(async () => first.resolve("old"));
    expect(result.current).toMatchObject({ data: "new", error: null, loading: false });
  });

  test("a late failure of an older request leaves the newer answer alone", async () => {
    const first = deferred<string>();
    const second = deferred<string>();
    const queue = [first, second];
    const { result } = renderHook(() => useLoad(() => (queue.shift() ?? second).promise, []));
    act(() => result.current.reload());
    await act(async () => second.resolve("fresh"));
    await act(async () => first.reject(new Error("stale failure")));
    expect(result.current).toMatchObject({ data: "fresh", error: null });
  });

  test("reload asks again; a failure keeps the data and says why", async () => {
    let calls = 0;
    const { result } = renderHook(() =>
      useLoad(async () => {
        calls++;
        if (calls === 2) throw new Error("Service down");
        return calls;
      }, []),
    );
    await waitFor(() => expect(result.current.data).toBe(1));
    act(() => result.current.reload());
    expect(result.current.loading).toBe(true);
    await waitFor(() => expect(result.current.error).toBe("Service down"));
    expect(result.current).toMatchObject({ data: 1, loading: false });
    act(() => result.current.reload());
    await waitFor(() => expect(result.current).toMatchObject({ data: 3, error: null }));
  });

  test("nothing is applied after unmount", async () => {
    const pending = deferred<string>();
    const seen: Array<string | null> = [];
    const { result, unmount } = renderHook(() => {
      const load = useLoad(() => pending.promise, []);
      seen.push(load.data);
      return load;
    });
    unmount();
    await act(async () => pending.resolve("late"));
    expect(result.current.data).toBeNull();
    expect(seen).not.toContain("late");
  });

  test("a new key loads again with the newest render's loader; a render with the same key does not", async () => {
    const asked: string[] = [];
    const { result, rerender } = renderHook(
      ({ query }: { query: { text: string } }) =>
        useLoad(async () => {
          asked.push(query.text);
          return query.text;
        }, [query.text]),
      { initialProps: { query: { text: "a" } } },
    );
    await waitFor(() => expect(result.current.data).toBe("a"));
    rerender({ query: { text: "a" } });
    rerender({ query: { text: "b" } });
    await waitFor(() => expect(result.current.data).toBe("b"));
    expect(asked).toEqual(["a", "b"]);
  });
});

describe("useLoad's stale reads", () => {
  afterEach(() => vi.unstubAllGlobals());

  /** Reads that answer only when told, and reject as the platform does once aborted. */
  function heldReads() {
    const answers = new Map<string, (body: string) => void>();
    const fetchMock = vi.fn<typeof fetch>(
      (url, init) =>
        new Promise((resolve, reject) => {
          answers.set(String(url), (body) => resolve(new Response(body)));
          init?.signal?.addEventListener("abort", () =>
            reject(new DOMException("aborted", "AbortError")),
          );
        }),
    );
    vi.stubGlobal("fetch", fetchMock);
    const answer = (path: string, body: string) =>
      [...answers].find(([url]) => url.endsWith(path))?.[1](body);
    return { fetchMock, answer };
  }

  function renderLoad() {
    const seen: Array<string | null> = [];
    const view = renderHook(
      ({ key }: { key: string }) => {
        const load = useLoad(async () => {
          await apiRequest(`/api/plaid/items?${key}`);
          return apiRequest<string>(`/api/plaid/transactions?${key}`);
        }, [key]);
        seen.push(load.error);
        return load;
      },
      { initialProps: { key: "a" } },
    );
    return { ...view, seen };
  }

  test("leaving the page cancels the read still out, and nothing after it is sent or shown", async () => {
    const { fetchMock } = heldReads();
    const { unmount, seen } = renderLoad();
    const first = fetchMock.mock.calls[0]?.[1]?.signal;
    unmount();
    await act(async () => {});
    expect(first?.aborted).toBe(true);
    expect(fetchMock.mock.calls.map(([url]) => String(url))).not.toContainEqual(
      expect.stringContaining("/api/plaid/transactions"),
    );
    expect(seen.every((error) => error === null)).toBe(true);
  });

  test("a load overtaken by a new key runs to its end, and its answer is ignored", async () => {
    const { fetchMock, answer } = heldReads();
    const { result, rerender } = renderLoad();
    rerender({ key: "b" });
    await act(async () => answer("/api/plaid/items?b", "[]"));
    await act(async () => answer("/api/plaid/transactions?b", '"b"'));
    await act(async () => answer("/api/plaid/items?a", "[]"));
    await act(async () => answer("/api/plaid/transactions?a", '"a"'));
    expect(fetchMock.mock.calls[0]?.[1]?.signal?.aborted).toBe(false);
    // Its read after the first `await` was still sent: nothing cut the older load short.
    expect(fetchMock).toHaveBeenCalledTimes(4);
    expect(result.current).toMatchObject({ data: "b", error: null, loading: false });
  });
});

describe("useLoad's update", () => {
  const append = (n: number) => (list: number[]) => [...list, n];

  test("edits apply in order to the current data, without asking again; none before the first answer", async () => {
    let calls = 0;
    const first = deferred<number[]>();
    const { result } = renderHook(() =>
      useLoad(() => {
        calls++;
        return first.promise;
      }, []),
    );
    act(() => result.current.update(append(0)));
    expect(result.current.data).toBeNull();
    await act(async () => first.resolve([1]));
    act(() => {
      result.current.update(append(2));
      result.current.update(append(3));
    });
    expect(result.current).toMatchObject({ data: [1, 2, 3], loading: false });
    expect(calls).toBe(1);
  });

  test.each([
    ["an answer to a request started before the edit replaces it", "before", [5]],
    ["an edit made after the answer stays", "after", [5, 9]],
  ] as const)("%s", async (_name, editAt, expected) => {
    const first = deferred<number[]>();
    const second = deferred<number[]>();
    const queue = [first, second];
    const { result } = renderHook(() => useLoad(() => (queue.shift() ?? second).promise, []));
    await act(async () => first.resolve([1]));
    act(() => result.current.reload());
    if (editAt === "before") act(() => result.current.update(append(9)));
    await act(async () => second.resolve([5]));
    if (editAt === "after") act(() => result.current.update(append(9)));
    expect(result.current.data).toEqual(expected);
  });
});
