import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { RetryBanner } from "./RetryBanner";

test("says what failed with the error text, and Retry asks again", async () => {
  const onRetry = vi.fn();
  render(<RetryBanner what="budgets" error="Service unavailable" onRetry={onRetry} />);
  expect(screen.getByRole("alert")).toHaveTextContent(
    "Couldn't load budgets. Service unavailable Retry",
  );
  await userEvent.click(screen.getByRole("button", { name: "Retry" }));
  expect(onRetry).toHaveBeenCalledOnce();
});
