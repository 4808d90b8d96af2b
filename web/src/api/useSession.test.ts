import { act, renderHook } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { useSession } from "./useSession";

vi.mock("../app/desktop/secrets", () => ({
  readSecret: vi.fn(async () => null),
  writeSecret: vi.fn(async () => {}),
  deleteSecret: vi.fn(async () => {}),
}));

afterEach(() => {
  vi.useRealTimers();
});

test("unreachable at start: offline, then the probe's answer runs the full check", async () => {
  vi.useFakeTimers();
  const fetchMock = vi.fn<typeof fetch>().mockRejectedValue(new TypeError("refused"));
  vi.stubGlobal("fetch", fetchMock);
  const { result } = renderHook(() => useSession());
  expect(result.current.status).toBe("loading");
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(result.current.status).toBe("offline");

  fetchMock.mockImplementation(async (url) =>
    String(url).endsWith("/api/health")
      ? Response.json({ ok: true })
      : Response.json({ user: { id: "u1", name: "Ann" }, session: {} }),
  );
  await act(() => vi.advanceTimersByTimeAsync(10_000));
  expect(result.current.status).toBe("in");
  expect(result.current.user).toMatchObject({ id: "u1", impersonatedBy: null });
});
