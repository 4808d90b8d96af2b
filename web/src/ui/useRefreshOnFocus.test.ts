import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useRefreshOnFocus } from "./useRefreshOnFocus";

let visibility: DocumentVisibilityState = "visible";

function setVisibility(state: DocumentVisibilityState) {
  visibility = state;
  act(() => {
    document.dispatchEvent(new Event("visibilitychange"));
  });
}

function focusWindow() {
  act(() => {
    window.dispatchEvent(new Event("focus"));
  });
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

describe("useRefreshOnFocus", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    visibility = "visible";
    Object.defineProperty(document, "visibilityState", {
      configurable: true,
      get: () => visibility,
    });
  });
  afterEach(() => {
    vi.useRealTimers();
    Reflect.deleteProperty(document, "visibilityState");
  });

  it("reloads every minute while visible, not at mount", () => {
    const loader = vi.fn();
    renderHook(() => useRefreshOnFocus(loader));
    expect(loader).not.toHaveBeenCalled();
    advance(59_999);
    expect(loader).not.toHaveBeenCalled();
    advance(1);
    expect(loader).toHaveBeenCalledTimes(1);
    advance(60_000);
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it("reloads once for focus and visibility arriving together, again after a second", () => {
    const loader = vi.fn();
    renderHook(() => useRefreshOnFocus(loader));
    focusWindow();
    setVisibility("visible");
    expect(loader).toHaveBeenCalledTimes(1);
    advance(999);
    focusWindow();
    expect(loader).toHaveBeenCalledTimes(1);
    advance(1);
    focusWindow();
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it("stops the timer while hidden and reloads and restarts it when visible again", () => {
    const loader = vi.fn();
    renderHook(() => useRefreshOnFocus(loader));
    advance(30_000);
    setVisibility("hidden");
    advance(300_000);
    expect(loader).not.toHaveBeenCalled();
    setVisibility("visible");
    expect(loader).toHaveBeenCalledTimes(1);
    // The timer restarted at the visibility change, not at mount.
    advance(59_999);
    expect(loader).toHaveBeenCalledTimes(1);
    advance(1);
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it("starts no timer when mounted hidden", () => {
    visibility = "hidden";
    const loader = vi.fn();
    renderHook(() => useRefreshOnFocus(loader));
    advance(300_000);
    expect(loader).not.toHaveBeenCalled();
  });

  it("drops listeners and timer on unmount and when the loader changes", () => {
    const first = vi.fn();
    const second = vi.fn();
    const { rerender, unmount } = renderHook(({ loader }) => useRefreshOnFocus(loader), {
      initialProps: { loader: first },
    });
    rerender({ loader: second });
    focusWindow();
    advance(60_000);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(2);
    unmount();
    focusWindow();
    setVisibility("visible");
    advance(300_000);
    expect(second).toHaveBeenCalledTimes(2);
  });
});
