import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, test, vi } from "vitest";
import { ExtraPaymentControl } from "./ExtraPaymentControl";
import { parseExtra } from "./extraText";

function Harness({ start, onValue }: { start: number; onValue: (cents: number) => void }) {
  const [value, setValue] = useState(start);
  return (
    <ExtraPaymentControl
      value={value}
      saved={start}
      disabled={false}
      onChange={(cents) => {
        setValue(cents);
        onValue(cents);
      }}
    />
  );
}

function setup(start: number) {
  const onValue = vi.fn();
  render(<Harness start={start} onValue={onValue} />);
  const field = screen.getByLabelText("Extra a month") as HTMLInputElement;
  return { field, onValue };
}

describe("the extra field", () => {
  test("keeps a typed decimal while focused and writes it out on blur", () => {
    const { field, onValue } = setup(0);
    field.focus();
    fireEvent.change(field, { target: { value: "12." } });
    expect(field.value).toBe("12.");
    fireEvent.change(field, { target: { value: "12.5" } });
    expect(field.value).toBe("12.5");
    expect(onValue).toHaveBeenLastCalledWith(1_250);
    fireEvent.blur(field);
    expect(field.value).toBe("12.50");
  });

  test("ignores an amount above the limit and text that is no amount", () => {
    const { field, onValue } = setup(5_000);
    fireEvent.change(field, { target: { value: "1000001" } });
    fireEvent.change(field, { target: { value: "abc" } });
    expect(onValue).not.toHaveBeenCalled();
    expect(field.value).toBe("50");
  });

  test("arrow keys step by $25 within the bounds, as the buttons do", () => {
    const { field, onValue } = setup(99_999_000);
    fireEvent.keyDown(field, { key: "ArrowUp" });
    expect(onValue).toHaveBeenLastCalledWith(100_000_000);
    expect(screen.getByRole("button", { name: "Increase extra by $25" })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Clear extra" }));
    expect(field.value).toBe("0");
    fireEvent.keyDown(field, { key: "ArrowDown" });
    expect(onValue).toHaveBeenLastCalledWith(0);
    fireEvent.click(screen.getByRole("button", { name: "+$50" }));
    expect(field.value).toBe("50");
    fireEvent.click(screen.getByRole("button", { name: "Reset extra to $999,990.00" }));
    expect(onValue).toHaveBeenLastCalledWith(99_999_000);
  });

  test.each([
    ["", 0],
    ["$1,234.5", 123_450],
    ["0.005", 1],
    ["1000000", 100_000_000],
    ["1000000.01", null],
    ["-1", null],
    ["1.2.3", null],
    ["0", 0],
    ["0.004", 0],
    ["1 000", 100_000],
    ["0x10", null],
    ["1e3", null],
    ["Infinity", null],
  ])("parseExtra(%j) is %s", (text, cents) => {
    expect(parseExtra(text)).toBe(cents);
  });
});
