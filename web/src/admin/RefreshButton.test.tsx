import { act, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { RefreshButton } from "./RefreshButton";

afterEach(() => {
  vi.useRealTimers();
});

test("a refresh that ends in 100 ms keeps Refreshing… for 500 ms", async () => {
  vi.useFakeTimers();
  const onRefresh = () => new Promise<void>((resolve) => setTimeout(resolve, 100));
  render(<RefreshButton onRefresh={onRefresh} />);
  act(() => screen.getByRole("button", { name: "Refresh" }).click());
  const busy = screen.getByRole("button", { name: "Refreshing…" });
  expect(busy).toBeDisabled();
  expect(busy).toHaveAttribute("aria-busy", "true");
  await act(async () => vi.advanceTimersByTimeAsync(400));
  expect(screen.getByRole("button", { name: "Refreshing…" })).toBeInTheDocument();
  await act(async () => vi.advanceTimersByTimeAsync(100));
  expect(screen.getByRole("button", { name: "Refresh" })).toBeEnabled();
});
