import { act, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { installTestShell, removeTestShell } from "../../desktop/testShell";
import { currentTheme } from "../../ui/theme";
import { runMenuAction, useShellMenu } from "./useShellMenu";

function Layout() {
  useShellMenu();
  return <output>{useLocation().pathname}</output>;
}

let shell: ReturnType<typeof installTestShell>;
beforeEach(() => {
  shell = installTestShell();
  document.documentElement.dataset.theme = "light";
});
afterEach(() => removeTestShell());

async function mounted() {
  const view = render(
    <MemoryRouter initialEntries={["/"]}>
      <Layout />
    </MemoryRouter>,
  );
  await waitFor(() => expect(shell.calls.some((call) => call.cmd === "event:listen")).toBe(true));
  return view;
}

test("navigate goes to the route inside the page; toggle-theme flips the theme", async () => {
  await mounted();
  await act(async () => shell.emit("menu", { action: "navigate", to: "/budgets" }));
  expect(screen.getByRole("status")).toHaveTextContent("/budgets");
  await act(async () => shell.emit("menu", { action: "toggle-theme" }));
  expect(currentTheme()).toBe("dark");
});

test("reload reloads the whole page", () => {
  const navigate = vi.fn();
  const reload = vi.fn();
  runMenuAction({ action: "reload" }, navigate, reload);
  expect(reload).toHaveBeenCalledOnce();
  expect(navigate).not.toHaveBeenCalled();
});

test("after unmounting, menu actions are ignored", async () => {
  const { unmount } = await mounted();
  unmount();
  await act(async () => shell.emit("menu", { action: "toggle-theme" }));
  expect(currentTheme()).toBe("light");
});
