import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, test, vi } from "vitest";
import { ConfirmDialog } from "./ConfirmDialog";

function renderDialog(props: { confirmText?: string; busy?: boolean } = {}) {
  const onConfirm = vi.fn();
  const onCancel = vi.fn();
  render(
    <ConfirmDialog
      title="Delete household?"
      body="This cannot be undone."
      confirmLabel="Delete"
      onConfirm={onConfirm}
      onCancel={onCancel}
      {...props}
    />,
  );
  return { onConfirm, onCancel, confirm: screen.getByRole("button", { name: "Delete" }) };
}

describe("ConfirmDialog", () => {
  test("is a named modal dialog that focuses Cancel and confirms on click", async () => {
    const { onConfirm, onCancel, confirm } = renderDialog();
    const dialog = screen.getByRole("dialog", { name: "Delete household?" });
    expect(dialog).toHaveAttribute("aria-modal", "true");
    // A plain card: no entrance animation.
    expect(dialog).toHaveAttribute(
      "class",
      "w-full max-w-sm rounded-xl border border-border-subtle bg-surface-card p-5 shadow-popover",
    );
    expect(screen.getByRole("button", { name: "Cancel" })).toHaveFocus();
    await userEvent.click(confirm);
    await userEvent.click(dialog);
    expect(onConfirm).toHaveBeenCalledOnce();
    expect(onCancel).not.toHaveBeenCalled();
  });

  test.each([
    ["Escape", () => fireEvent.keyDown(document.body, { key: "Escape" })],
    ["the backdrop", () => fireEvent.click(screen.getByTestId("confirm-backdrop"))],
    ["Cancel", () => fireEvent.click(screen.getByRole("button", { name: "Cancel" }))],
  ])("%s cancels", (_how, act) => {
    const { onCancel } = renderDialog();
    act();
    expect(onCancel).toHaveBeenCalledOnce();
  });

  test.each([
    ["starts and ends on the backdrop", "backdrop", 1],
    ["starts in the card (selecting typed text) and ends on the backdrop", "field", 0],
  ])("a press that %s (pressed on the %s) cancels %i time(s)", (_how, start, cancels) => {
    const { onCancel } = renderDialog({ confirmText: "delete" });
    const backdrop = screen.getByTestId("confirm-backdrop");
    fireEvent.pointerDown(start === "field" ? screen.getByRole("textbox") : backdrop);
    // The browser sends the click to the nearest element both ends share: the backdrop.
    fireEvent.click(backdrop);
    expect(onCancel).toHaveBeenCalledTimes(cancels);
  });

  test.each([
    ["", false],
    ["Delete", false],
    ["delet", false],
    ["  delete ", true],
  ])("with confirmText, typing %j enables confirm: %s", async (typed, enabled) => {
    const { confirm } = renderDialog({ confirmText: "delete" });
    const input = screen.getByLabelText(/Type delete to confirm/);
    expect(input).toHaveAttribute("autocomplete", "off");
    if (typed) await userEvent.type(input, typed);
    expect(confirm).toHaveProperty("disabled", !enabled);
  });

  test("busy disables confirm", () => {
    const { confirm } = renderDialog({ busy: true });
    expect(confirm).toBeDisabled();
  });
});
