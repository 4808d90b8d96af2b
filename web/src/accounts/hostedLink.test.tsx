import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fetchLinkSessionStatus, parseLinkToken, requestRelinkToken } from "./api";
import { startHostedLinkSession } from "./hostedLinkSession";
import type { LinkOutcome } from "./types";
import { useHostedLink } from "./useHostedLink";
import { useRelink } from "./useRelink";

// A fake bridge whose window opens when the test says so and whose signals the test sends.
const bridge = vi.hoisted(() => {
  const state = {
    complete: [] as (() => void)[],
    closed: [] as (() => void)[],
    opened: [] as string[],
    browser: [] as string[],
    closes: 0,
    finishOpening: null as (() => void) | null,
  };
  return {
    state,
    module: {
      onPlaidComplete: async (callback: () => void) => {
        state.complete.push(callback);
        return () => state.complete.splice(state.complete.indexOf(callback), 1);
      },
      onLinkWindowClosed: async (callback: () => void) => {
        state.closed.push(callback);
        return () => state.closed.splice(state.closed.indexOf(callback), 1);
      },
      openLinkWindow: (url: string) =>
        new Promise<void>((resolve) => {
          state.opened.push(url);
          state.finishOpening = resolve;
        }),
      closeLinkWindow: async () => {
        state.closes += 1;
      },
      openHostedLink: async (url: string) => {
        state.browser.push(url);
      },
    },
  };
});

vi.mock("../desktop/plaid", () => bridge.module);
vi.mock("./api", async (importOriginal) => ({
  fetchLinkSessionStatus: vi.fn(async () => "pending"),
  requestRelinkToken: vi.fn(),
  parseLinkToken: (await importOriginal<typeof import("./api")>()).parseLinkToken,
}));

const status = vi.mocked(fetchLinkSessionStatus);
const state = bridge.state;
const hosted = "https://hosted.plaid.test/link/abc";

const complete = () => {
  for (const callback of [...state.complete]) callback();
};
const closed = () => {
  for (const callback of [...state.closed]) callback();
};

async function start(address = hosted) {
  const outcomes: LinkOutcome[] = [];
  const session = startHostedLinkSession("link/token 1", address, (outcome) =>
    outcomes.push(outcome),
  );
  await vi.advanceTimersByTimeAsync(0);
  return { session, outcomes };
}

async function openWindow() {
  state.finishOpening?.();
  await vi.advanceTimersByTimeAsync(0);
}

beforeEach(() => {
  vi.useFakeTimers();
  Object.assign(state, {
    complete: [],
    closed: [],
    opened: [],
    browser: [],
    closes: 0,
    finishOpening: null,
  });
  status.mockReset();
  status.mockResolvedValue("pending");
});

afterEach(() => {
  vi.useRealTimers();
});

describe("hosted link session", () => {
  test("asks at once when the window opened, then every 2 s; a completion asks at once", async () => {
    const { outcomes } = await start();
    expect(state.opened).toEqual([hosted]);
    expect(status).not.toHaveBeenCalled();
    await openWindow();
    expect(status).toHaveBeenCalledTimes(1);
    expect(status).toHaveBeenLastCalledWith("link/token 1");
    await vi.advanceTimersByTimeAsync(1_999);
    expect(status).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(status).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(500);
    complete();
    await vi.advanceTimersByTimeAsync(0);
    expect(status).toHaveBeenCalledTimes(3);
    expect(outcomes).toEqual([]);
  });

  test("complete then closed ends linked when the service says so", async () => {
    const { outcomes } = await start();
    await openWindow();
    status.mockResolvedValue("linked");
    complete();
    closed();
    await vi.advanceTimersByTimeAsync(0);
    expect(outcomes).toEqual(["linked"]);
    expect(state.complete).toHaveLength(0);
    expect(state.closed).toHaveLength(0);
    expect(state.closes).toBeGreaterThan(0);
  });

  test("a close while the window is opening is ignored; a close alone cancels", async () => {
    const { outcomes } = await start();
    closed();
    complete();
    await openWindow();
    expect(outcomes).toEqual([]);
    closed();
    expect(outcomes).toEqual(["cancelled"]);
    status.mockResolvedValue("linked");
    await vi.advanceTimersByTimeAsync(10_000);
    expect(outcomes).toEqual(["cancelled"]);
  });

  test("in the browser a closed window does not cancel; the service decides", async () => {
    const { session, outcomes } = await start();
    await openWindow();
    session.openInBrowser();
    await vi.advanceTimersByTimeAsync(0);
    expect(state.browser).toEqual([hosted]);
    closed();
    expect(outcomes).toEqual([]);
    status.mockResolvedValue("failed");
    await vi.advanceTimersByTimeAsync(2_000);
    expect(outcomes).toEqual(["failed"]);
  });

  test("no decision within 900,000 ms fails; errors of the poll are no answer", async () => {
    status.mockRejectedValue(new Error("offline"));
    const { outcomes } = await start();
    await openWindow();
    await vi.advanceTimersByTimeAsync(899_000);
    expect(outcomes).toEqual([]);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(outcomes).toEqual(["failed"]);
  });

  test.each(["http://hosted.plaid.test/x", "javascript:alert(1)", "/relative", ""])(
    "%s fails without opening anything",
    async (address) => {
      const { outcomes } = await start(address);
      expect(outcomes).toEqual(["failed"]);
      expect(state.opened).toEqual([]);
      expect(state.browser).toEqual([]);
    },
  );

  test("a stop reports nothing and closes the window, also one still opening", async () => {
    const { session, outcomes } = await start();
    session.stop();
    const closesAfterStop = state.closes;
    await openWindow();
    expect(state.closes).toBeGreaterThan(closesAfterStop);
    expect(status).not.toHaveBeenCalled();
    expect(outcomes).toEqual([]);
  });
});

describe("link hooks", () => {
  const token = { linkToken: "link-1", hostedLinkUrl: hosted };

  test("open twice starts one session; leaving the page closes the window and reports nothing", async () => {
    const requestToken = vi.fn(async () => token);
    const onSuccess = vi.fn();
    const onExit = vi.fn();
    const { result, unmount } = renderHook(() =>
      useHostedLink({ enabled: true, requestToken, onSuccess, onExit }),
    );
    act(() => {
      result.current.open();
      result.current.open();
    });
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(requestToken).toHaveBeenCalledTimes(1);
    expect(state.opened).toHaveLength(1);
    expect(result.current.waiting).toBe(true);
    expect(result.current.ready).toBe(false);
    unmount();
    await vi.advanceTimersByTimeAsync(0);
    expect(state.closes).toBeGreaterThan(0);
    expect(onSuccess).not.toHaveBeenCalled();
    expect(onExit).not.toHaveBeenCalled();
  });

  test.each([
    ["answered", (answer: typeof token) => Promise.resolve(answer)],
    ["refused", () => Promise.reject(new Error("Service down"))],
  ])("a token %s after the page left opens nothing and reports nothing", async (_name, settle) => {
    let respond: () => void = () => {};
    const requestToken = vi.fn(
      () =>
        new Promise<typeof token>((resolve, reject) => {
          respond = () => settle(token).then(resolve, reject);
        }),
    );
    const onSuccess = vi.fn();
    const onExit = vi.fn();
    const { result, unmount } = renderHook(() =>
      useHostedLink({ enabled: true, requestToken, onSuccess, onExit }),
    );
    act(() => result.current.open());
    unmount();
    respond();
    await vi.advanceTimersByTimeAsync(0);
    expect(state.opened).toEqual([]);
    expect(onSuccess).not.toHaveBeenCalled();
    expect(onExit).not.toHaveBeenCalled();
  });

  test("a relink after a failed one asks for a new token", async () => {
    const relinkToken = vi.mocked(requestRelinkToken);
    relinkToken.mockResolvedValue(token);
    const onRelinked = vi.fn();
    const onError = vi.fn();
    const { result } = renderHook(() => useRelink({ onRelinked, onError }));
    act(() => result.current.start("item/1", { accountSelection: true }));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(result.current.relinking).toBe("item/1");
    status.mockResolvedValue("failed");
    await act(async () => {
      state.finishOpening?.();
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(onError).toHaveBeenCalledWith("Bank link failed", true);
    expect(result.current.relinking).toBeNull();

    status.mockResolvedValue("linked");
    act(() => result.current.start("item/1"));
    await act(() => vi.advanceTimersByTimeAsync(0));
    await act(async () => {
      state.finishOpening?.();
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(relinkToken.mock.calls).toEqual([
      ["item/1", true],
      ["item/1", false],
    ]);
    expect(onRelinked).toHaveBeenCalledWith("item/1", false);
    expect(result.current.relinking).toBeNull();
  });

  test("an empty token answer ends a new link and a relink failed, with no window", async () => {
    const onFailure = vi.fn();
    const link = renderHook(() =>
      useHostedLink({
        enabled: true,
        requestToken: async () => parseLinkToken({}),
        onSuccess: vi.fn(),
        onFailure,
      }),
    );
    vi.mocked(requestRelinkToken).mockImplementation(async () => parseLinkToken({}));
    const onError = vi.fn();
    const relink = renderHook(() => useRelink({ onRelinked: vi.fn(), onError }));
    act(() => {
      link.result.current.open();
      relink.result.current.start("item/1");
    });
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onFailure).toHaveBeenCalledTimes(1);
    expect(onError.mock.calls).toEqual([["Bank link failed", false]]);
    expect(link.result.current.waiting).toBe(false);
    expect(relink.result.current.relinking).toBeNull();
    expect([...state.opened, ...state.browser]).toEqual([]);
  });

  test("a failed relink token reports its error once", async () => {
    vi.mocked(requestRelinkToken).mockRejectedValue(new Error("Item not found"));
    const onError = vi.fn();
    const { result } = renderHook(() => useRelink({ onRelinked: vi.fn(), onError }));
    act(() => result.current.start("item/1"));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onError.mock.calls).toEqual([["Item not found", false]]);
    expect(result.current.relinking).toBeNull();
    expect(state.opened).toEqual([]);
  });
});
