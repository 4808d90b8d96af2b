import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, expect, test, vi } from "vitest";
import { installTestShell, removeTestShell } from "../desktop/testShell";
import { WindowFrame } from "./WindowFrame";

// Loaded once up front, so the first on-demand load is not raced against a busy machine.
beforeAll(async () => {
  await import("../desktop/window");
});

afterEach(() => {
  removeTestShell();
  delete document.documentElement.dataset.os;
});

test("on macOS the window's own buttons serve: a drag strip and the page only", () => {
  document.documentElement.dataset.os = "mac";
  const { container } = render(<WindowFrame>page</WindowFrame>);
  expect(screen.queryAllByRole("button")).toEqual([]);
  expect(container.querySelector('[data-window-drag-region="deep"]')).not.toBeNull();
  expect(container.querySelector(".standalone")).toBeNull();
});

test("on Windows the bar draws the buttons, which follow the maximised state", async () => {
  document.documentElement.dataset.os = "windows";
  let maximized = true;
  const shell = installTestShell({ "window:is_maximized": () => maximized });
  const { container } = render(<WindowFrame>page</WindowFrame>);
  expect(container.querySelector(".standalone")).toHaveTextContent("page");

  await screen.findByRole("button", { name: "Restore" });
  maximized = false;
  act(() => {
    window.dispatchEvent(new Event("resize"));
  });
  const maximize = await screen.findByRole("button", { name: "Maximize" });

  fireEvent.click(screen.getByRole("button", { name: "Minimize" }));
  fireEvent.click(maximize);
  fireEvent.click(screen.getByRole("button", { name: "Close" }));
  await vi.waitFor(() =>
    expect(
      shell
        .commands()
        .map((call) => call.cmd)
        .filter((cmd) => cmd.startsWith("window:") && cmd !== "window:is_maximized"),
    ).toEqual(["window:minimize", "window:toggle_maximize", "window:close"]),
  );
});

test("a Close the shell refuses is still asked for, and leaves the frame as it was", async () => {
  document.documentElement.dataset.os = "windows";
  const shell = installTestShell({
    "window:close": () => {
      throw new Error("not allowed");
    },
  });
  render(<WindowFrame>page</WindowFrame>);
  fireEvent.click(screen.getByRole("button", { name: "Close" }));
  await vi.waitFor(() =>
    expect(shell.commands().map((call) => call.cmd)).toContain("window:close"),
  );
  expect(screen.getByRole("button", { name: "Close" })).toBeInTheDocument();
  expect(screen.getByText("page")).toBeInTheDocument();
});
