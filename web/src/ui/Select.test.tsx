import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, test, vi } from "vitest";
import { groupOptions, Select, type SelectOption } from "./Select";

const options: SelectOption[] = [
  { value: "all", label: "All accounts" },
  { value: "chk", label: "Checking", group: "Cash" },
  { value: "sav", label: "Savings", group: "Cash" },
  { value: "visa", label: "Visa", group: "Credit" },
];

function renderSelect(value = "chk", onChange = vi.fn()) {
  render(<Select value={value} options={options} label="Account" onChange={onChange} />);
  return { onChange, button: screen.getByRole("combobox", { name: "Account" }) };
}

const activeLabel = (button: HTMLElement) => {
  const id = button.getAttribute("aria-activedescendant");
  return id ? document.getElementById(id)?.textContent : undefined;
};

function Controlled({ onChange }: { onChange: (v: string) => void }) {
  const [value, setValue] = useState("all");
  return (
    <>
      <button type="button">elsewhere</button>
      <Select
        value={value}
        options={options}
        label="Account"
        onChange={(v) => {
          setValue(v);
          onChange(v);
        }}
      />
    </>
  );
}

describe("Select", () => {
  test("opens on the current value, moves with the keys and picks with Enter", async () => {
    const user = userEvent.setup();
    const { onChange, button } = renderSelect("chk");
    expect(button).toHaveTextContent("Checking");
    button.focus();
    await user.keyboard("{ArrowDown}");
    expect(button).toHaveAttribute("aria-expanded", "true");
    const list = screen.getByRole("listbox", { name: "Account" });
    expect(button).toHaveAttribute("aria-controls", list.id);
    expect(activeLabel(button)).toBe("Checking");
    expect(screen.getByRole("option", { name: "Checking" })).toHaveAttribute(
      "aria-selected",
      "true",
    );

    await user.keyboard("{ArrowDown}{ArrowDown}{ArrowDown}");
    expect(activeLabel(button)).toBe("Visa"); // stops at the end
    await user.keyboard("{Home}");
    expect(activeLabel(button)).toBe("All accounts");
    await user.keyboard("{ArrowUp}{End}{ArrowUp}");
    expect(activeLabel(button)).toBe("Savings");
    await user.keyboard("{Enter}");
    expect(onChange).toHaveBeenCalledWith("sav");
    expect(screen.queryByRole("listbox")).toBeNull();
  });

  test("shows groups under their headers", async () => {
    const { button } = renderSelect();
    await userEvent.click(button);
    expect(screen.getByRole("group", { name: "Cash" })).toHaveTextContent("CashCheckingSavings");
    expect(screen.getByRole("group", { name: "Credit" })).toHaveTextContent("Visa");
    expect(groupOptions(options).map((g) => g.name)).toEqual([undefined, "Cash", "Credit"]);
    expect(screen.getByRole("listbox")).not.toHaveClass("pop");
  });

  test("a value outside the options shows the first label, none selected", async () => {
    const { button } = renderSelect("gone");
    expect(button).toHaveTextContent("All accounts");
    await userEvent.click(button);
    expect(activeLabel(button)).toBe("All accounts");
    for (const option of screen.getAllByRole("option")) {
      expect(option).toHaveAttribute("aria-selected", "false");
    }
  });

  test.each(["{Escape}", "{Tab}"])("%s closes without a change", async (key) => {
    const user = userEvent.setup();
    const { onChange, button } = renderSelect();
    await user.click(button);
    await user.keyboard(key);
    expect(button).toHaveAttribute("aria-expanded", "false");
    expect(onChange).not.toHaveBeenCalled();
  });

  test("Escape on an open list does not reach the Escape handlers around it", async () => {
    const user = userEvent.setup();
    const outer = vi.fn();
    document.addEventListener("keydown", outer);
    const { button } = renderSelect();
    await user.click(button);
    await user.keyboard("{Escape}");
    document.removeEventListener("keydown", outer);
    expect(outer).not.toHaveBeenCalled();
  });

  test("a click picks an option; a press outside closes without a change", async () => {
    const onChange = vi.fn();
    const user = userEvent.setup();
    render(<Controlled onChange={onChange} />);
    const button = screen.getByRole("combobox", { name: "Account" });
    await user.click(button);
    await user.click(screen.getByRole("option", { name: "Visa" }));
    expect(button).toHaveTextContent("Visa");

    await user.click(button);
    fireEvent.pointerDown(screen.getByRole("button", { name: "elsewhere" }));
    expect(screen.queryByRole("listbox")).toBeNull();
    expect(onChange.mock.calls).toEqual([["visa"]]);
  });
});
