import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import type { TourRect } from "./types";
import { useTourAnchor } from "./useTourAnchor";

const scrollIntoView = vi.fn();

beforeEach(() => {
  vi.useFakeTimers();
  // jsdom has no scrolling; the hook asks for it on the anchor element.
  Element.prototype.scrollIntoView = scrollIntoView;
});

afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
  scrollIntoView.mockReset();
});

/** An element on the page with a fixed box. */
function place(attributes: Record<string, string>, box: TourRect = at(10)): HTMLElement {
  const element = document.createElement("div");
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  element.getBoundingClientRect = () => DOMRect.fromRect({ x: box.left, y: box.top, ...box });
  document.body.append(element);
  return element;
}

function at(top: number): TourRect {
  return { top, left: 20, width: 300, height: 120 };
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

describe("useTourAnchor", () => {
  test("a step without an anchor is settled at once, with nothing to highlight", () => {
    const { result } = renderHook(() => useTourAnchor(undefined));
    expect(result.current).toEqual({ rect: null, settled: true });
  });

  test("a missing anchor settles on the 9th miss, 1,600 ms after the first lookup", () => {
    const { result } = renderHook(() => useTourAnchor("budgets"));
    expect(result.current).toEqual({ rect: null, settled: false });
    advance(1_599);
    expect(result.current.settled).toBe(false);
    advance(1);
    expect(result.current).toEqual({ rect: null, settled: true });
  });

  test("the anchor is scrolled to on a find after a miss, and not on later finds", () => {
    const { result } = renderHook(() => useTourAnchor("budgets"));
    advance(400);
    expect(scrollIntoView).not.toHaveBeenCalled();

    const anchor = place({ "data-tour": "budgets" });
    advance(200);
    expect(result.current).toEqual({ rect: at(10), settled: true });
    expect(scrollIntoView).toHaveBeenCalledOnce();
    expect(scrollIntoView.mock.contexts[0]).toBe(anchor);
    expect(scrollIntoView).toHaveBeenCalledWith({ block: "center", behavior: "smooth" });
    advance(1_000);
    expect(scrollIntoView).toHaveBeenCalledOnce();

    // Gone (the page reloaded) and back: scrolled to again.
    anchor.remove();
    advance(200);
    expect(result.current).toEqual({ rect: null, settled: true });
    document.body.append(anchor);
    advance(200);
    expect(scrollIntoView).toHaveBeenCalledTimes(2);
  });

  test("an open dialog is highlighted in place of the anchor, with no scroll when the anchor is missing", () => {
    place({ role: "dialog" }, at(200));
    place({ role: "dialog", "data-tour-overlay": "true" }, at(0));
    const { result } = renderHook(() => useTourAnchor("savings"));
    expect(result.current).toEqual({ rect: at(200), settled: true });
    expect(scrollIntoView).not.toHaveBeenCalled();
  });

  test("the rectangle is published only when it changes", () => {
    const anchor = place({ "data-tour": "debts" });
    const { result } = renderHook(() => useTourAnchor("debts"));
    const first = result.current.rect;
    advance(600);
    expect(result.current.rect).toBe(first);

    anchor.getBoundingClientRect = () =>
      DOMRect.fromRect({ x: 20, y: 50, width: 300, height: 120 });
    advance(200);
    expect(result.current.rect).toEqual(at(50));
  });

  test("a new anchor starts over: nothing of the previous area counts until it is found", () => {
    place({ "data-tour": "net-worth" });
    const { result, rerender } = renderHook(({ anchor }) => useTourAnchor(anchor), {
      initialProps: { anchor: "net-worth" },
    });
    expect(result.current.settled).toBe(true);
    rerender({ anchor: "activity" });
    expect(result.current).toEqual({ rect: null, settled: false });
    advance(1_600);
    expect(result.current.settled).toBe(true);
  });
});
