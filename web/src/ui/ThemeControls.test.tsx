import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test } from "vitest";
import { ThemeSwitch, ThemeToggleButton } from "./ThemeControls";
import { applyTheme } from "./theme";

afterEach(() => {
  delete document.documentElement.dataset.theme;
});

test("both controls toggle the one theme and name the other one", () => {
  applyTheme("light");
  render(
    <>
      <ThemeToggleButton />
      <ThemeSwitch />
    </>,
  );
  expect(screen.getAllByRole("button", { name: "Switch to dark mode" })).toHaveLength(1);
  expect(screen.getByRole("switch", { name: "Switch to dark mode" })).not.toBeChecked();

  fireEvent.click(screen.getByRole("button", { name: "Switch to dark mode" }));
  expect(document.documentElement.dataset.theme).toBe("dark");
  expect(localStorage.getItem("talvik-theme")).toBe("dark");
  expect(screen.getByRole("switch", { name: "Switch to light mode" })).toBeChecked();

  fireEvent.click(screen.getByRole("switch"));
  expect(screen.getByRole("button", { name: "Switch to dark mode" })).toBeInTheDocument();
  expect(localStorage.getItem("talvik-theme")).toBe("light");
});
