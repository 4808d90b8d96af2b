import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { CopyButton } from "./CopyButton";

afterEach(() => {
  vi.useRealTimers();
});

function renderButton() {
  render(
    <ToastProvider>
      <CopyButton value="ABC" label="invite code" />
    </ToastProvider>,
  );
  return screen.getByRole("button", { name: "Copy invite code" });
}

const checked = (button: HTMLElement) => button.querySelector(".lucide-check") !== null;

test("two quick copies keep the check mark for 1,500 ms after the second", async () => {
  vi.useFakeTimers();
  const writeText = vi.fn().mockResolvedValue(undefined);
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  const button = renderButton();
  await act(async () => fireEvent.click(button));
  await act(async () => vi.advanceTimersByTimeAsync(1_000));
  await act(async () => fireEvent.click(button));
  await act(async () => vi.advanceTimersByTimeAsync(1_000));
  expect(checked(button)).toBe(true);
  await act(async () => vi.advanceTimersByTimeAsync(500));
  expect(checked(button)).toBe(false);
  expect(writeText).toHaveBeenCalledWith("ABC");
});

test("a refused copy says so and shows no check mark", async () => {
  const writeText = vi.fn().mockRejectedValue(new Error("denied"));
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  const button = renderButton();
  await act(async () => fireEvent.click(button));
  expect(await screen.findByText("Could not copy the invite code.")).toBeInTheDocument();
  expect(checked(button)).toBe(false);
});
