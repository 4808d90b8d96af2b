import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { expect, test } from "vitest";
import { MoneyInput } from "./MoneyInput";

function Harness({ initial = "" }: { initial?: string }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <label htmlFor="amount">Amount</label>
      <MoneyInput id="amount" value={value} onChange={setValue} />
    </>
  );
}

const field = () => screen.getByLabelText<HTMLInputElement>("Amount");

test.each([
  ["1234567", "1,234,567"],
  ["1234.567", "1,234.56"],
  ["012", "12"],
  [".5", "0.5"],
  ["-1a2b3", "123"],
])("typing %j shows %j", async (keys, shown) => {
  render(<Harness />);
  await userEvent.type(field(), keys);
  expect(field()).toHaveValue(shown);
});

test.each([
  // start text, caret, key, shown, caret after
  ["1,234", 2, "5", "15,234", 2],
  ["12,345", 2, ",", "12,345", 2],
  ["12,345", 4, "x", "12,345", 4],
  ["1,234", 5, "0", "12,340", 6],
  ["", 0, ".", "0.", 2],
  ["0.5", 1, "1", "1.5", 1],
])("in %j at %d, typing %j shows %j with the caret at %d", async (start, at, key, shown, after) => {
  render(<Harness initial={start} />);
  await userEvent.type(field(), key, { initialSelectionStart: at, initialSelectionEnd: at });
  expect(field()).toHaveValue(shown);
  expect(field().selectionStart).toBe(after);
});

test("draws the dollar sign apart from the field's text and asks for a decimal keyboard", () => {
  render(<Harness />);
  expect(field()).toHaveAttribute("inputmode", "decimal");
  expect(field()).toHaveAttribute("placeholder", "10,000");
  expect(field()).toHaveAttribute("autocomplete", "off");
  expect(screen.getByText("$")).toHaveAttribute("aria-hidden", "true");
});
