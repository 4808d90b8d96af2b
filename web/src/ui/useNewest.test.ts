import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { ApiError } from "../api/errors";
import { useNewest } from "./useNewest";

/** Reads that answer only when told, and reject as the platform does once aborted. */
const fetchMock = vi.fn<typeof fetch>();
type Answer = (body: string, status?: number) => void;
const answers: Answer[] = [];

beforeEach(() => {
  answers.length = 0;
  fetchMock.mockReset();
  fetchMock.mockImplementation(
    (_url, init) =>
      new Promise((resolve, reject) => {
        answers.push((body, status = 200) => resolve(new Response(body, { status })));
        init?.signal?.addEventListener("abort", () =>
          reject(new DOMException("aborted", "AbortError")),
        );
      }),
  );
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

const signalOf = (call: number) => fetchMock.mock.calls[call]?.[1]?.signal;
const read = (path: string) => () => apiRequest(path);

describe("useNewest", () => {
  test.each([
    ["answer", (settle: Answer) => settle('"older"')],
    ["failure", (settle: Answer) => settle("{}", 500)],
  ])(
    "an overtaken read is not cancelled: it runs to its end and its %s is ignored",
    async (_name, settleOlder) => {
      const { result } = renderHook(() => useNewest());
      const onValue = vi.fn();
      const onError = vi.fn();
      const first = result.current.run(read("/api/a"), onValue, onError);
      const second = result.current.run(read("/api/b"), onValue, onError);
      expect(signalOf(0)?.aborted).toBe(false);
      answers[1]?.('"newer"');
      await act(() => second);
      const older = answers[0];
      if (older) settleOlder(older);
      await act(() => first);
      expect(signalOf(0)?.aborted).toBe(false);
      expect(onValue.mock.calls).toEqual([["newer"]]);
      expect(onError).not.toHaveBeenCalled();
    },
  );

  test.each([
    ["drop()", (newest: { drop: () => void }, _unmount: () => void) => newest.drop()],
    ["unmounting", (_newest: { drop: () => void }, unmount: () => void) => unmount()],
  ])(
    "%s cancels every read still out, also an overtaken one, and a request chained after it is never sent",
    async (_name, leave) => {
      const { result, unmount } = renderHook(() => useNewest());
      const onValue = vi.fn();
      const onError = vi.fn();
      const ended = result.current.run(
        async (signal) => {
          await apiRequest("/api/a");
          return apiRequest("/api/b", { signal });
        },
        onValue,
        onError,
      );
      const newer = result.current.run(read("/api/c"), onValue, onError);
      leave(result.current, unmount);
      await act(() => Promise.all([ended, newer]));
      expect([signalOf(0)?.aborted, signalOf(1)?.aborted]).toEqual([true, true]);
      expect(fetchMock).toHaveBeenCalledTimes(2);
      expect(onValue).not.toHaveBeenCalled();
      expect(onError).not.toHaveBeenCalled();
    },
  );

  test("the newest request's failure reaches onError whole, its status included", async () => {
    const { result } = renderHook(() => useNewest());
    const onError = vi.fn();
    const ended = result.current.run(read("/api/household"), () => {}, onError);
    answers[0]?.('{"message":"Not a member"}', 403);
    await act(() => ended);
    expect(onError).toHaveBeenCalledTimes(1);
    const [failure] = onError.mock.calls[0] ?? [];
    expect(failure).toBeInstanceOf(ApiError);
    expect(failure).toMatchObject({ status: 403, message: "Not a member" });
  });

  test("a request that throws before sending anything fails through onError", async () => {
    const { result } = renderHook(() => useNewest());
    const onError = vi.fn();
    const broken = new Error("no query");
    await act(() =>
      result.current.run(
        () => {
          throw broken;
        },
        () => {},
        onError,
      ),
    );
    expect(onError).toHaveBeenCalledWith(broken);
  });
});
