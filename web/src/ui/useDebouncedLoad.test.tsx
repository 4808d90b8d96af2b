import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { useDebouncedLoad } from "./useDebouncedLoad";

type Pending = { key: string; resolve: (value: string) => void; reject: (error: Error) => void };
let pending: Pending[] = [];
const load = vi.fn(
  (key: string) =>
    new Promise<string>((resolve, reject) => {
      pending.push({ key, resolve, reject });
    }),
);

beforeEach(() => {
  vi.useFakeTimers();
  pending = [];
  load.mockClear();
});
afterEach(() => {
  vi.useRealTimers();
});

function renderLoad(key: string | null) {
  return renderHook(({ k }) => useDebouncedLoad(k, load, 400), { initialProps: { k: key } });
}

test("asks once, 400 ms after the last change, keeping the older answer while it waits", async () => {
  const { result, rerender } = renderLoad("1.0");
  expect(result.current).toEqual({ value: null, loading: true, current: false });
  act(() => vi.advanceTimersByTime(400));
  await act(async () => pending.shift()?.resolve("answer 1.0"));
  expect(result.current).toEqual({ value: "answer 1.0", loading: false, current: true });

  for (const key of ["1.1", "1.2"]) {
    rerender({ k: key });
    act(() => vi.advanceTimersByTime(300));
  }
  expect(load).toHaveBeenCalledTimes(1);
  expect(result.current).toEqual({ value: "answer 1.0", loading: true, current: false });
  act(() => vi.advanceTimersByTime(100));
  expect(load.mock.calls.map(([key]) => key)).toEqual(["1.0", "1.2"]);
});

test("a read overtaken by a change is ignored; a failure leaves no value", async () => {
  const { result, rerender } = renderLoad("a");
  act(() => vi.advanceTimersByTime(400));
  rerender({ k: "b" });
  await act(async () => pending.shift()?.resolve("late answer for a"));
  expect(result.current).toEqual({ value: null, loading: true, current: false });
  act(() => vi.advanceTimersByTime(400));
  await act(async () => pending.shift()?.reject(new Error("down")));
  expect(result.current).toEqual({ value: null, loading: false, current: true });
});

test("no key asks nothing and is not loading", () => {
  const { result } = renderLoad(null);
  act(() => vi.advanceTimersByTime(1000));
  expect(load).not.toHaveBeenCalled();
  expect(result.current.loading).toBe(false);
});
