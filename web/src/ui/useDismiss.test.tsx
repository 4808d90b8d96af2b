import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, test, vi } from "vitest";
import { type DismissedBy, useDismiss } from "./useDismiss";

function Popover({ open, close }: { open: boolean; close: (by: DismissedBy) => void }) {
  const wrapper = useDismiss(open, close);
  return (
    <>
      <div ref={wrapper}>
        <button type="button">opener</button>
        {open && <p>panel</p>}
      </div>
      <button type="button">elsewhere</button>
    </>
  );
}

describe("useDismiss", () => {
  test.each<[string, DismissedBy | null, () => void]>([
    ["Escape anywhere", "escape", () => fireEvent.keyDown(document.body, { key: "Escape" })],
    [
      "a press outside the wrapper",
      "press",
      () => fireEvent.pointerDown(screen.getByRole("button", { name: "elsewhere" })),
    ],
    ["a press on the opener", null, () => fireEvent.pointerDown(screen.getByText("opener"))],
    ["a press in the panel", null, () => fireEvent.pointerDown(screen.getByText("panel"))],
  ])("while open: %s → close(%j) (null: stays open)", (_name, by, act) => {
    const close = vi.fn();
    render(<Popover open close={close} />);
    act();
    expect(close.mock.calls).toEqual(by ? [[by]] : []);
  });

  test("while closed, neither Escape nor a press outside calls the close function", () => {
    const close = vi.fn();
    render(<Popover open={false} close={close} />);
    fireEvent.keyDown(document.body, { key: "Escape" });
    fireEvent.pointerDown(screen.getByRole("button", { name: "elsewhere" }));
    expect(close).not.toHaveBeenCalled();
  });
});
