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

  // A question already on its way when the listener stops must not call back. A second
  // listener, asked after it and answered after it, calls back later than the stopped one
  // would have: once it has, the stopped one has had its chance.
  const later = vi.fn();
  const stopLater = await onMaximizedChange(later);
  window.dispatchEvent(new Event("resize"));
  await vi.waitFor(() => expect(pending).toHaveLength(4));
  stop();
  pending[2]?.(true);
  pending[3]?.(true);
  await vi.waitFor(() => expect(later).toHaveBeenCalledWith(true));
  expect(heard).toHaveBeenCalledTimes(1);
  stopLater();
});
