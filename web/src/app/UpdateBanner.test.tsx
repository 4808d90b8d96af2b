import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, expect, test, vi } from "vitest";
import { installTestShell, removeTestShell } from "../desktop/testShell";
import { UpdateBanner } from "./UpdateBanner";

// Loaded once up front, so the first on-demand load is not raced against a busy machine.
beforeAll(async () => {
  await import("../desktop/updates");
});

afterEach(() => {
  removeTestShell();
  vi.useRealTimers();
});

/**
 * Lets the banner's bridge calls run to the end inside act: the module load, then the fake
 * shell's answers (promise steps only), so their renders and effects are applied on return.
 * No assertion then waits on the clock, however busy the machine.
 */
const settle = () => act(() => vi.dynamicImportSettled());

test("an update downloaded before the page started shows at once", async () => {
  installTestShell({ pending_update: () => "2.4.0" });
  render(<UpdateBanner />);
  await settle();
  expect(screen.getByRole("status")).toHaveTextContent("Talvik 2.4.0 is ready.");
  expect(screen.getByRole("button", { name: "Restart to update" })).toBeEnabled();
});

test("an update announced later shows when the event arrives", async () => {
  const shell = installTestShell({ pending_update: () => null });
  render(<UpdateBanner placement="floating" />);
  await settle();
  expect(shell.calls.map((call) => call.cmd)).toContain("pending_update");
  expect(screen.queryByRole("status")).toBeNull();
  act(() => shell.emit("update-ready", { version: "2.5.0" }));
  expect(screen.getByRole("status")).toHaveTextContent("Talvik 2.5.0 is ready.");
});

test("the listener is in place before the pending update is asked, and goes on unmount", async () => {
  const shell = installTestShell({ pending_update: () => null });
  const { unmount } = render(<UpdateBanner />);
  await settle();
  unmount();
  expect(shell.calls.map((call) => call.cmd)).toEqual([
    "event:listen",
    "pending_update",
    "event:unlisten",
  ]);
});

test("without a shell there is no banner", async () => {
  render(<UpdateBanner />);
  await settle();
  expect(screen.queryByRole("status")).toBeNull();
});

test("a failed installation shows the shell's text for 8 seconds, then the banner goes", async () => {
  // Only the banner's own timer is faked; the bridge calls settle without the clock.
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  const shell = installTestShell({
    pending_update: () => "2.4.0",
    install_update: () => {
      throw new Error("signature check failed");
    },
  });
  render(<UpdateBanner />);
  await settle();
  fireEvent.click(screen.getByRole("button", { name: "Restart to update" }));
  await settle();
  expect(screen.getByRole("status")).toHaveTextContent(
    "Couldn't install Talvik 2.4.0: signature check failed",
  );
  expect(screen.queryByRole("button")).toBeNull();
  expect(shell.commands().filter((call) => call.cmd === "install_update")).toHaveLength(1);
  act(() => vi.advanceTimersByTime(7_999));
  expect(screen.getByRole("status")).toBeInTheDocument();
  act(() => vi.advanceTimersByTime(1));
  expect(screen.queryByRole("status")).toBeNull();
});
