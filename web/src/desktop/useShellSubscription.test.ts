import { act, renderHook } from "@testing-library/react";
import { describe, expect, test, vi } from "vitest";
import { useShellSubscription } from "./useShellSubscription";

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => {
    resolve = done;
  });
  return { promise, resolve };
}

type Module = { name: string };

/** A module and a listener that each arrive when the test says so. */
function shellParts() {
  const module = deferred<Module>();
  const listening = deferred<() => void>();
  const unlisten = vi.fn();
  const subscribe = vi.fn((_module: Module, _signal: AbortSignal) => listening.promise);
  const { unmount } = renderHook(() => useShellSubscription(() => module.promise, subscribe));
  return {
    unmount,
    subscribe,
    unlisten,
    loadModule: () => act(async () => module.resolve({ name: "updates" })),
    startListening: () => act(async () => listening.resolve(unlisten)),
  };
}

describe("useShellSubscription", () => {
  test.each([
    ["before the module loaded", [] as const, false],
    ["while it was starting to listen", ["loadModule"] as const, true],
    ["while it listened", ["loadModule", "startListening"] as const, true],
  ])(
    "unmounted %s, the listener is removed once and never added later",
    async (_name, before, subscribed) => {
      const parts = shellParts();
      for (const step of before) await parts[step]();
      parts.unmount();
      await parts.loadModule();
      await parts.startListening();
      expect(parts.subscribe).toHaveBeenCalledTimes(subscribed ? 1 : 0);
      expect(parts.unlisten).toHaveBeenCalledTimes(subscribed ? 1 : 0);
    },
  );

  test("while mounted the module reaches the listener, and its signal fires on unmount", async () => {
    const parts = shellParts();
    await parts.loadModule();
    await parts.startListening();
    expect(parts.subscribe).toHaveBeenCalledWith({ name: "updates" }, expect.any(AbortSignal));
    const signal = parts.subscribe.mock.calls[0]?.[1];
    expect(signal?.aborted).toBe(false);
    expect(parts.unlisten).not.toHaveBeenCalled();
    parts.unmount();
    expect(signal?.aborted).toBe(true);
    expect(parts.unlisten).toHaveBeenCalledTimes(1);
  });

  test("a module that fails to load ends quietly", async () => {
    const subscribe = vi.fn(async () => () => {});
    renderHook(() => useShellSubscription(() => Promise.reject(new Error("no shell")), subscribe));
    await act(async () => {});
    expect(subscribe).not.toHaveBeenCalled();
  });
});
