import { fireEvent, render, screen } from "@testing-library/react";
import { type ReactNode, useEffect, useRef } from "react";
import { describe, expect, test, vi } from "vitest";
import { Dialog } from "./Dialog";

function FocusedField() {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    field.current?.focus();
  }, []);
  return <input ref={field} aria-label="Name" />;
}

function renderDialog(children: ReactNode = <input aria-label="Name" />) {
  const onClose = vi.fn();
  render(
    <Dialog labelledBy="title" backdropTestId="backdrop" onClose={onClose}>
      <h2 id="title">New account</h2>
      {children}
    </Dialog>,
  );
  return { onClose, dialog: screen.getByRole("dialog", { name: "New account" }) };
}

describe("Dialog", () => {
  test("is a named modal dialog that takes the focus when nothing inside took it", () => {
    const { dialog } = renderDialog();
    expect(dialog).toHaveAttribute("aria-modal", "true");
    expect(dialog).toHaveFocus();
  });

  test("leaves the focus on a field that took it", () => {
    renderDialog(<FocusedField />);
    expect(screen.getByRole("textbox", { name: "Name" })).toHaveFocus();
  });

  test.each([
    ["starts and ends on the backdrop", "backdrop", 1],
    ["starts in the card (selecting typed text) and ends on the backdrop", "field", 0],
  ])("a press that %s (pressed on the %s) closes %i time(s)", (_how, start, closes) => {
    const { onClose } = renderDialog();
    const backdrop = screen.getByTestId("backdrop");
    fireEvent.pointerDown(start === "field" ? screen.getByRole("textbox") : backdrop);
    // The browser sends the click to the nearest element both ends share: the backdrop.
    fireEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(closes);
  });

  test.each([
    ["the second of a pair at the spot of the press that opened it", 0, 0, 0],
    ["a press elsewhere", 40, 0, 1],
    ["a press at that spot a moment later", 0, 600, 1],
  ])(
    "a press on the backdrop that is %s closes it %i time(s)",
    async (_what, dx, waitMs, closes) => {
      // The press that opened the dialog, then the press on its backdrop; the engine's click
      // count is 1 for the second, as WebKitGTK gives it after its double-click time.
      const pressAt = (target: EventTarget, x: number) =>
        target.dispatchEvent(
          new MouseEvent("pointerdown", { bubbles: true, clientX: x, clientY: 300 }),
        );
      pressAt(document.body, 500);
      const { onClose } = renderDialog();
      const backdrop = screen.getByTestId("backdrop");
      await new Promise((resolve) => setTimeout(resolve, waitMs));
      pressAt(backdrop, 500 + dx);
      fireEvent.click(backdrop, { detail: 1, clientX: 500 + dx, clientY: 300 });
      expect(onClose).toHaveBeenCalledTimes(closes);
    },
  );

  test("Escape closes only the topmost dialog", () => {
    const outer = vi.fn();
    const inner = vi.fn();
    render(
      <Dialog labelledBy="outer" onClose={outer}>
        <h2 id="outer">Account</h2>
        <Dialog labelledBy="inner" onClose={inner}>
          <h2 id="inner">Link a debt</h2>
        </Dialog>
      </Dialog>,
    );
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(inner).toHaveBeenCalledOnce();
    expect(outer).not.toHaveBeenCalled();
  });
});
