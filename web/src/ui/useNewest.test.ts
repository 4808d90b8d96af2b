import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { useNewest } from "./useNewest";

/** Reads that answer only when told, and reject as the platform does once aborted. */
const fetchMock = vi.fn<typeof fetch>();
const answers: Array<(body: string) => void> = [];

beforeEach(() => {
  answers.length = 0;
  fetchMock.mockReset();
  fetchMock.mockImplementation(
    (_url, init) =>
      new Promise((resolve, reject) => {
        answers.push((body) => resolve(new Response(body, { status: 200 })));
        init?.signal?.addEventListener("abort", () =>
          reject(new DOMException("aborted", "AbortError")),
        );
      }),
  );
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

const signalOf = (call: number) => fetchMock.mock.calls[call]?.[1]?.signal;

describe("useNewest with a request to start", () => {
  test.each([
    [
      "a newer request",
      (newest: ReturnType<typeof useNewest>) =>
        void newest.run(
          async () => 2,
          () => {},
          () => {},
        ),
    ],
    ["drop()", (newest: ReturnType<typeof useNewest>) => newest.drop()],
  ])("%s cancels the read still out, which ends silently", async (_name, overtake) => {
    const { result } = renderHook(() => useNewest());
    const onValue = vi.fn();
    const onError = vi.fn();
    const ended = result.current.run(() => apiRequest("/api/plaid/items"), onValue, onError);
    overtake(result.current);
    expect(signalOf(0)?.aborted).toBe(true);
    await act(() => ended);
    expect(onValue).not.toHaveBeenCalled();
    expect(onError).not.toHaveBeenCalled();
  });

  test("unmounting cancels the read, and a request chained after it is never sent", async () => {
    const { result, unmount } = renderHook(() => useNewest());
    const onError = vi.fn();
    const ended = result.current.run(
      async () => {
        await apiRequest("/api/plaid/items");
        return apiRequest("/api/plaid/transactions");
      },
      () => {},
      onError,
    );
    unmount();
    await act(() => ended);
    expect(signalOf(0)?.aborted).toBe(true);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(onError).not.toHaveBeenCalled();
  });

  test("the newest request's answer still applies", async () => {
    const { result } = renderHook(() => useNewest());
    const onValue = vi.fn();
    const ended = result.current.run(
      () => apiRequest("/api/plaid/items"),
      onValue,
      () => {},
    );
    answers[0]?.('["a"]');
    await act(() => ended);
    expect(onValue).toHaveBeenCalledWith(["a"]);
    expect(signalOf(0)?.aborted).toBe(false);
  });
});
