import { afterEach, expect, test, vi } from "vitest";
import { installTestShell, removeTestShell } from "./testShell";
import { onMaximizedChange } from "./window";

afterEach(removeTestShell);

test("after a burst of resizes only the latest answer counts, and none arrives once stopped", async () => {
  const pending: ((maximized: boolean) => void)[] = [];
  installTestShell({
    "window:is_maximized": () => new Promise<boolean>((resolve) => pending.push(resolve)),
  });
  const heard = vi.fn();
  const stop = await onMaximizedChange(heard);

  window.dispatchEvent(new Event("resize"));
  window.dispatchEvent(new Event("resize"));
  await vi.waitFor(() => expect(pending).toHaveLength(2));
  pending[0]?.(true);
  pending[1]?.(false);
  await vi.waitFor(() => expect(heard).toHaveBeenCalledTimes(1));
  expect(heard).toHaveBeenCalledWith(false);

  // A question already on its way when the listener stops must not call back.
  window.dispatchEvent(new Event("resize"));
  await vi.waitFor(() => expect(pending).toHaveLength(3));
  stop();
  pending[2]?.(true);
  await new Promise((resolve) => setTimeout(resolve, 10));
  expect(heard).toHaveBeenCalledTimes(1);
});
