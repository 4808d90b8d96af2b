import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { usePathRead } from "./usePathRead";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
}));

type Pending = { path: string; resolve: (value: unknown) => void };
let pending: Pending[] = [];

beforeEach(() => {
  pending = [];
  vi.mocked(apiRequest).mockImplementation(
    (path: string) => new Promise((resolve) => pending.push({ path, resolve })),
  );
});

async function answer(body: unknown) {
  const request = pending.shift();
  await act(async () => request?.resolve(body));
}

test("keeps the answer and its path while another path is read; reload resolves once read", async () => {
  const parse = (value: unknown) => {
    if (typeof value !== "string") throw new Error("Unreadable answer");
    return value;
  };
  const { result, rerender } = renderHook(({ path }) => usePathRead(path, parse), {
    initialProps: { path: "/a" },
  });
  await answer("first");
  expect(result.current).toMatchObject({ data: "first", dataPath: "/a", loading: false });

  rerender({ path: "/b" });
  expect(result.current).toMatchObject({ data: "first", dataPath: "/a", loading: true });
  await answer("second");
  expect(result.current).toMatchObject({ data: "second", dataPath: "/b" });

  let reloaded = false;
  act(() => void result.current.reload().then(() => (reloaded = true)));
  expect(reloaded).toBe(false);
  // A parse that throws fails the read, and the failure drops the older answer.
  await answer(42);
  expect(reloaded).toBe(true);
  expect(result.current).toMatchObject({ data: null, dataPath: null, error: "Unreadable answer" });
});
