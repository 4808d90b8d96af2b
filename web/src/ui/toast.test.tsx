import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { type ToastApi, ToastProvider, toastDurations, toastLeaveMs, useToast } from "./toast";

let api: ToastApi;
function Grab() {
  api = useToast();
  return null;
}

function renderToasts() {
  return render(
    <ToastProvider>
      <Grab />
    </ToastProvider>,
  );
}

/** Each show in its own act, so every toast sees the one rendered before it. */
function show(fn: () => void) {
  act(fn);
}

function advance(ms: number) {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
}

const cards = () => document.querySelectorAll("[data-toast-stack] .shadow-popover");

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("toasts", () => {
  test("equal errors merge with a count, and the last one restarts the full duration", () => {
    renderToasts();
    for (let i = 0; i < 3; i++) {
      show(() => api.error("Couldn't complete that", { detail: "Network down" }));
      advance(1_000);
    }
    const alert = screen.getByRole("alert");
    expect(alert).toHaveTextContent("Couldn't complete that×3Network down");
    expect(cards()).toHaveLength(1);

    // 8 s after the third: still shown until the very end, then leaves.
    advance(toastDurations.error - 1_000 - 1);
    expect(alert).toHaveTextContent("×3");
    advance(1);
    expect(cards()[0]).toHaveClass("fade-out");
    advance(toastLeaveMs);
    expect(cards()).toHaveLength(0);
  });

  const undo = { label: "Undo", onClick: () => {} };
  test.each<[string, (t: ToastApi) => void, (t: ToastApi) => void, number]>([
    ["tones differ", (t) => t.success("Saved"), (t) => t.error("Saved"), 2],
    [
      "details differ",
      (t) => t.error("Failed", { detail: "a" }),
      (t) => t.error("Failed", { detail: "b" }),
      2,
    ],
    [
      "both carry an action",
      (t) => t.info("Removed", { action: undo }),
      (t) => t.info("Removed", { action: undo }),
      2,
    ],
    ["they are equal", (t) => t.info("Copied"), (t) => t.info("Copied"), 1],
  ])("when %s, two toasts in a row make %i card(s)", (_why, first, second, expected) => {
    renderToasts();
    show(() => first(api));
    show(() => second(api));
    expect(cards()).toHaveLength(expected);
  });

  test("two equal toasts raised in one event are not merged", () => {
    renderToasts();
    show(() => {
      api.info("Copied");
      api.info("Copied");
    });
    expect(cards()).toHaveLength(2);
  });

  test("errors go to the alert region and the rest to the status region", () => {
    renderToasts();
    show(() => api.success("Rule added"));
    show(() => api.error("Couldn't complete that"));
    expect(screen.getByRole("status")).toHaveTextContent("Rule added");
    expect(screen.getByRole("alert")).toHaveTextContent("Couldn't complete that");
  });

  test.each(Object.entries(toastDurations))("a %s toast leaves after %i ms", (tone, ms) => {
    renderToasts();
    show(() => api[tone as keyof ToastApi]("Hello"));
    advance(ms - 1);
    expect(cards()[0]).toHaveClass("fade-in");
    advance(1 + toastLeaveMs);
    expect(cards()).toHaveLength(0);
  });

  test("dismissing removes the toast 200 ms later and its display timer never fires", () => {
    renderToasts();
    show(() => api.success("Saved"));
    fireEvent.click(screen.getByRole("button", { name: "Dismiss notification" }));
    expect(cards()[0]).toHaveClass("fade-out");
    advance(toastLeaveMs);
    expect(cards()).toHaveLength(0);

    // A new toast is untouched when the first one's old timer would have run out.
    show(() => api.success("Saved again"));
    advance(toastDurations.success - toastLeaveMs);
    expect(cards()[0]).toHaveClass("fade-in");
  });

  test("the action button runs the action, then dismisses", () => {
    const onClick = vi.fn();
    renderToasts();
    show(() => api.info("Transaction hidden", { action: { label: "Undo", onClick } }));
    fireEvent.click(screen.getByRole("button", { name: "Undo" }));
    expect(onClick).toHaveBeenCalledOnce();
    advance(toastLeaveMs);
    expect(cards()).toHaveLength(0);
  });

  test("unmounting the provider cancels pending timers", () => {
    const { unmount } = renderToasts();
    show(() => api.error("Failed"));
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  test("useToast outside the provider throws", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<Grab />)).toThrow("useToast must be used inside ToastProvider");
  });
});
