import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { GoalDialog } from "./GoalDialog";

function renderDialog(busy = false) {
  const onSave = vi.fn();
  render(<GoalDialog goal={null} busy={busy} onSave={onSave} onCancel={() => {}} />);
  return onSave;
}

async function fillIn(date: string) {
  await userEvent.type(screen.getByLabelText("Name"), "Bike");
  await userEvent.type(screen.getByLabelText("Target"), "900");
  await userEvent.type(screen.getByLabelText("Target date (optional)"), date);
}

test.each(["2027-13-01", "2027-02-30"])(
  "a target date %j that no calendar has is refused, not sent",
  async (date) => {
    const onSave = renderDialog();
    await fillIn(date);
    await userEvent.click(screen.getByRole("button", { name: "Add goal" }));
    expect(screen.getByRole("alert")).toHaveTextContent("Enter dates like 2027-04-01 or 4/1/2027.");
    expect(onSave).not.toHaveBeenCalled();
  },
);

test("Enter in the date field adds nothing while a save is under way", async () => {
  const onSave = renderDialog(true);
  await fillIn("3/5/2027{Enter}");
  expect(screen.getByRole("button", { name: "Add goal" })).toBeDisabled();
  expect(onSave).not.toHaveBeenCalled();
  expect(screen.getByLabelText("Target date (optional)")).toHaveValue("2027-03-05");
});
