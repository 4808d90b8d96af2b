import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { DialogFooter } from "./DialogFooter";

test.each([
  { onSave: undefined, submits: 1 },
  { onSave: vi.fn(), submits: 0 },
])("save without its own action submits the form ($submits)", async ({ onSave, submits }) => {
  const onSubmit = vi.fn((event: { preventDefault: () => void }) => event.preventDefault());
  const onCancel = vi.fn();
  render(
    <form onSubmit={onSubmit}>
      <DialogFooter onCancel={onCancel} onSave={onSave} saveLabel="Add goal" />
    </form>,
  );
  await userEvent.click(screen.getByRole("button", { name: "Add goal" }));
  await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
  expect(onSubmit).toHaveBeenCalledTimes(submits);
  expect(onCancel).toHaveBeenCalledTimes(1);
  if (onSave) expect(onSave).toHaveBeenCalledTimes(1);
});
