import { renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { useApiData } from "./useApiData";

type Pending = { path: string; resolve: (value: unknown) => void; reject: (error: Error) => void };
let pending: Pending[] = [];

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: (path: string) =>
    new Promise((resolve, reject) => {
      pending.push({ path, resolve, reject });
    }),
}));

beforeEach(() => {
  pending = [];
});
afterEach(() => {
  vi.restoreAllMocks();
});

const asText = (value: unknown) => String(value);

test("yields the answer, or the failure's text", async () => {
  const { result } = renderHook(({ path }) => useApiData(path, asText), {
    initialProps: { path: "/a" },
  });
  expect(result.current).toEqual({ data: null, error: null });
  pending[0]?.resolve("answer");
  await waitFor(() => expect(result.current.data).toBe("answer"));

  const failing = renderHook(() => useApiData("/b", asText));
  pending[1]?.reject(new Error("HTTP 500"));
  await waitFor(() => expect(failing.result.current).toEqual({ data: null, error: "HTTP 500" }));
});

test("drops an answer for an earlier path", async () => {
  const { result, rerender } = renderHook(({ path }) => useApiData(path, asText), {
    initialProps: { path: "/old" },
  });
  rerender({ path: "/new" });
  expect(pending.map((p) => p.path)).toEqual(["/old", "/new"]);
  pending[1]?.resolve("new answer");
  await waitFor(() => expect(result.current.data).toBe("new answer"));
  pending[0]?.resolve("old answer");
  pending[0]?.reject(new Error("late"));
  await new Promise((resolve) => setTimeout(resolve, 0));
  expect(result.current).toEqual({ data: "new answer", error: null });
});

test("applies nothing after unmount", async () => {
  const errors = vi.spyOn(console, "error");
  const { result, unmount } = renderHook(() => useApiData("/a", asText));
  unmount();
  pending[0]?.resolve("late");
  await new Promise((resolve) => setTimeout(resolve, 0));
  expect(result.current.data).toBeNull();
  expect(errors).not.toHaveBeenCalled();
});
