import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, type Mock, test, vi } from "vitest";
import { TourOverlay } from "./TourOverlay";
import { tourSteps } from "./tourSteps";
import type { Tour } from "./useTour";

afterEach(() => {
  vi.useRealTimers();
});

type Move = "start" | "next" | "back" | "skip";

/** A tour standing at step `index` (or inactive), with spies for its moves. */
function tourAt(index: number | null): Omit<Tour, Move> & Record<Move, Mock<() => void>> {
  return {
    active: index !== null,
    index: index ?? 0,
    count: tourSteps.length,
    step: index === null ? null : (tourSteps[index] ?? null),
    start: vi.fn(),
    next: vi.fn(),
    back: vi.fn(),
    skip: vi.fn(),
  };
}

/** The progress bar's fill, in per cent. */
function progress(): number {
  const bar = document.querySelector<HTMLElement>('[aria-hidden="true"] > [style*="width"]');
  return Number.parseFloat(bar?.style.width ?? "");
}

describe("TourOverlay", () => {
  test("renders nothing while the tour is inactive", () => {
    const { container } = render(<TourOverlay tour={tourAt(null)} onConnect={vi.fn()} />);
    expect(container).toBeEmptyDOMElement();
  });

  test("the first step: title, counter, body, no Back, and the progress of one step", () => {
    const tour = tourAt(0);
    render(<TourOverlay tour={tour} onConnect={vi.fn()} />);
    const overlay = screen.getByRole("dialog", { name: "Welcome to Talvik" });
    expect(overlay).toHaveAttribute("data-tour-overlay", "true");
    expect(overlay).toHaveAttribute("data-writable", "");
    expect(screen.getByRole("heading", { name: "Welcome to Talvik" })).toBeInTheDocument();
    expect(screen.getByText("1 of 14")).toBeInTheDocument();
    expect(screen.getByText(/takes under a minute\.$/)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
    expect(progress()).toBeCloseTo(100 / 14);

    fireEvent.click(screen.getByRole("button", { name: "Skip tour" }));
    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(tour.skip).toHaveBeenCalledOnce();
    expect(tour.next).toHaveBeenCalledOnce();
  });

  test("a later step offers Back", () => {
    const tour = tourAt(3);
    render(<TourOverlay tour={tour} onConnect={vi.fn()} />);
    expect(screen.getByText("4 of 14")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(tour.back).toHaveBeenCalledOnce();
  });

  test("the finale: full progress, Done goes on, Connect ends the tour and opens accounts", () => {
    const tour = tourAt(13);
    const onConnect = vi.fn();
    render(<TourOverlay tour={tour} onConnect={onConnect} />);
    expect(screen.getByText("14 of 14")).toBeInTheDocument();
    expect(progress()).toBe(100);
    expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual([
      "Done",
      "Connect your first account",
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Done" }));
    expect(tour.next).toHaveBeenCalledOnce();
    fireEvent.click(screen.getByRole("button", { name: "Connect your first account" }));
    expect(tour.skip).toHaveBeenCalledOnce();
    expect(onConnect).toHaveBeenCalledOnce();
    expect(tour.skip.mock.invocationCallOrder[0]).toBeLessThan(
      onConnect.mock.invocationCallOrder[0] ?? 0,
    );
  });

  test("the demonstration starts 500 ms after the anchor is found; leaving the step cleans up", async () => {
    vi.useFakeTimers();
    Element.prototype.scrollIntoView = vi.fn();
    const onRange = vi.fn();
    const page = (
      <div data-tour="net-worth">
        {["1m", "1y"].map((range) => (
          <button
            key={range}
            type="button"
            data-demo={`range-${range}`}
            onClick={() => onRange(range)}
          >
            {range}
          </button>
        ))}
      </div>
    );
    const { rerender } = render(
      <>
        {page}
        <TourOverlay tour={tourAt(1)} onConnect={vi.fn()} />
      </>,
    );
    // 500 ms delay, 600 ms cursor move, 160 ms press.
    await act(() => vi.advanceTimersByTimeAsync(500 + 600 + 159));
    expect(onRange).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(onRange).toHaveBeenCalledExactlyOnceWith("1y");

    rerender(
      <>
        {page}
        <TourOverlay tour={tourAt(2)} onConnect={vi.fn()} />
      </>,
    );
    expect(onRange).toHaveBeenLastCalledWith("1m");
  });
});
