import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { apiUrl, isOffline } from "../api/client";
import { ToastProvider } from "../ui/toast";
import { ExportMenu } from "./ExportMenu";

const renderMenu = () =>
  render(
    <ToastProvider>
      <ExportMenu query={{}} />
    </ToastProvider>,
  );

test.each(["{Enter}", " ", "{ArrowDown}"])(
  "%s on Export opens the formats on CSV; Escape gives the focus back",
  async (key) => {
    const user = userEvent.setup();
    renderMenu();
    const button = screen.getByRole("button", { name: "Export" });
    button.focus();
    await user.keyboard(key);
    expect(screen.getByRole("menu", { name: "Export format" })).toBeInTheDocument();
    expect(screen.getByRole("menuitem", { name: /CSV/ })).toHaveFocus();
    await user.keyboard("{End}");
    expect(screen.getByRole("menuitem", { name: /JSON/ })).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(button).toHaveFocus();
  },
);

test("ArrowUp on Export leaves the formats closed", async () => {
  const user = userEvent.setup();
  renderMenu();
  const button = screen.getByRole("button", { name: "Export" });
  button.focus();
  await user.keyboard("{ArrowUp}");
  expect(screen.queryByRole("menu")).toBeNull();
  expect(button).toHaveAttribute("aria-expanded", "false");
  expect(button).toHaveFocus();
});

test("a request that fails itself says Export failed with its message, and the app stays online", async () => {
  const fetch = vi.fn(async () => {
    throw new TypeError("Failed to fetch");
  });
  vi.stubGlobal("fetch", fetch);
  try {
    const user = userEvent.setup();
    render(
      <ToastProvider>
        <ExportMenu query={{ search: "tacos", page: 3 }} />
      </ToastProvider>,
    );
    await user.click(screen.getByRole("button", { name: "Export" }));
    await user.click(screen.getByRole("menuitem", { name: /CSV/ }));
    await screen.findByText("Export failed");
    expect(screen.getByText("Failed to fetch")).toBeInTheDocument();
    expect(isOffline()).toBe(false);
    expect(fetch).toHaveBeenCalledWith(
      apiUrl("/api/reports/transactions/export?search=tacos&format=csv"),
      expect.objectContaining({ credentials: "include" }),
    );
    expect(screen.getByRole("button", { name: "Export" })).toBeEnabled();
  } finally {
    vi.unstubAllGlobals();
  }
});
