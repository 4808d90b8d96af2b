import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { retryDelay } from "./connectionText";
import { OfflineScreen } from "./OfflineScreen";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

test.each([
  [0, 2],
  [1, 4],
  [2, 8],
  [3, 15],
  [4, 30],
  [5, 30],
  [40, 30],
])("retry %i waits %i seconds", (retry, seconds) => {
  expect(retryDelay(retry)).toBe(seconds);
});

const line = () => screen.getByText(/Next attempt in|Checking the connection/).textContent;

async function seconds(n: number) {
  for (let i = 0; i < n; i++) await act(() => vi.advanceTimersByTimeAsync(1000));
}

test("counts down, retries, and backs off; a manual retry moves the schedule on", async () => {
  let finish: () => void = () => {};
  const onRetry = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
  render(<OfflineScreen onRetry={onRetry} />);
  expect(line()).toBe("Next attempt in 2 seconds");
  await seconds(1);
  expect(line()).toBe("Next attempt in 1 seconds");
  await seconds(1);
  expect(onRetry).toHaveBeenCalledTimes(1);
  expect(line()).toBe("Checking the connection…");
  expect(screen.getByRole("button", { name: "Trying again…" })).toBeDisabled();
  expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent("Let’s trythat again.");
  await seconds(60); // no countdown while the check runs
  expect(onRetry).toHaveBeenCalledTimes(1);
  await act(async () => finish());
  expect(line()).toBe("Next attempt in 4 seconds");

  fireEvent.click(screen.getByRole("button", { name: "Try again now" }));
  expect(onRetry).toHaveBeenCalledTimes(2);
  await act(async () => finish());
  expect(line()).toBe("Next attempt in 8 seconds");
  await seconds(8);
  expect(onRetry).toHaveBeenCalledTimes(3);
});
