import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, test, vi } from "vitest";
import type { User } from "../api/session";
import {
  afterFullCheck,
  afterQuietCheck,
  type SessionOutcome,
  type SessionState,
  useSession,
} from "./useSession";

vi.mock("../desktop/secrets", () => ({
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

test("signed in, a focus runs one quiet check, which signs out a user who is gone; signed out, focus asks nothing", async () => {
  vi.useFakeTimers();
  let answer: unknown = { user: { id: "u1", name: "Ann" }, session: {} };
  const fetchMock = vi.fn<typeof fetch>(async () => Response.json(answer));
  vi.stubGlobal("fetch", fetchMock);
  const { result } = renderHook(() => useSession());
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(result.current.status).toBe("in");
  const asked = fetchMock.mock.calls.length;

  answer = null;
  const focus = async (afterMs: number) => {
    await act(async () => {
      await vi.advanceTimersByTimeAsync(afterMs);
      window.dispatchEvent(new Event("focus"));
      await vi.advanceTimersByTimeAsync(0);
    });
  };
  await focus(0);
  await focus(500);
  expect(fetchMock).toHaveBeenCalledTimes(asked + 1);
  expect(result.current).toMatchObject({ status: "out", user: null });
  await focus(2000);
  expect(fetchMock).toHaveBeenCalledTimes(asked + 1);
});

test("a refused check at start-up signs out instead of showing the offline screen", async () => {
  vi.stubGlobal(
    "fetch",
    vi.fn<typeof fetch>(async () => new Response("gone", { status: 404 })),
  );
  const { result } = renderHook(() => useSession());
  await act(async () => {});
  expect(result.current).toMatchObject({ status: "out", user: null });
});

test("sign-out through an outage leaves the state signed out, and the outage does not bring it back", async () => {
  vi.useFakeTimers();
  const fetchMock = vi.fn<typeof fetch>(async () =>
    Response.json({ user: { id: "u1", name: "Ann" }, session: {} }),
  );
  vi.stubGlobal("fetch", fetchMock);
  const { result } = renderHook(() => useSession());
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(result.current.status).toBe("in");

  fetchMock.mockRejectedValue(new TypeError("Failed to fetch"));
  let done: Promise<void> = Promise.resolve();
  act(() => {
    done = result.current.signedOut();
  });
  expect(result.current).toMatchObject({ status: "out", user: null });
  await act(async () => {
    await done;
    await vi.advanceTimersByTimeAsync(60_000);
  });
  expect(result.current).toMatchObject({ status: "out", user: null });
});

describe("session state", () => {
  const ann = { id: "u1", name: "Ann" } as User;
  const bob = { id: "u2", name: "Bob" } as User;
  const found: SessionOutcome = { kind: "user", user: ann };
  const none: SessionOutcome = { kind: "user", user: null };
  const unreachable: SessionOutcome = { kind: "unreachable" };
  const failed: SessionOutcome = { kind: "failed" };
  const loading: SessionState = { status: "loading", user: null };
  const offline: SessionState = { status: "offline", user: null };
  const signedIn: SessionState = { status: "in", user: bob };
  const out: SessionState = { status: "out", user: null };

  test.each([
    [loading, found, { status: "in", user: ann }],
    [loading, none, out],
    [loading, unreachable, offline],
    [loading, failed, out],
    [offline, found, { status: "in", user: ann }],
    [offline, none, out],
    [offline, unreachable, offline],
    [signedIn, unreachable, signedIn],
    [signedIn, none, out],
    [signedIn, failed, out],
    [out, found, { status: "in", user: ann }],
  ])("full check from %o with %o", (from, outcome, to) => {
    expect(afterFullCheck(from, outcome)).toEqual(to);
  });

  test.each([
    [signedIn, found, { status: "in", user: ann }],
    [signedIn, none, out],
    [signedIn, unreachable, signedIn],
    [signedIn, failed, signedIn],
  ])("quiet check from %o with %o", (from, outcome, to) => {
    expect(afterQuietCheck(from, outcome)).toEqual(to);
  });
});
