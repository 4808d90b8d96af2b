import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { ForecastEvent } from "../planning/types";
import { dateInputMessage } from "../ui/parsers";
import { ToastProvider } from "../ui/toast";
import { saveForecastEntry } from "./api";
import { ForecastEntryDialog } from "./ForecastEntryDialog";

vi.mock("./api", () => ({ saveForecastEntry: vi.fn(), removeForecastEntry: vi.fn() }));

const planned: ForecastEvent = {
  id: "p1",
  streamId: null,
  label: "Car repair",
  date: "2026-03-20",
  amountCents: -12_050,
  manual: true,
};

/** The dialog for `entry` in a window of 2026-03-11 to 2026-04-09; its onSaved. */
function renderDialog(entry: ForecastEvent = planned) {
  vi.mocked(saveForecastEntry).mockReset().mockResolvedValue();
  const onSaved = vi.fn();
  render(
    <ToastProvider>
      <ForecastEntryDialog
        accountId="chk"
        entry={entry}
        saved={false}
        firstDay="2026-03-11"
        lastDay="2026-04-09"
        onSaved={onSaved}
        onCancel={vi.fn()}
      />
    </ToastProvider>,
  );
  return onSaved;
}

test("a prediction dated today offers calendar days from tomorrow to 30 days ahead only", async () => {
  renderDialog({
    id: "e1",
    streamId: "s1",
    label: "Rent",
    date: "2026-03-10",
    amountCents: -120_000,
    manual: false,
  });
  const save = screen.getByRole("button", { name: "Save" });
  expect(save).toBeDisabled();
  await userEvent.click(screen.getByRole("button", { name: "Open the calendar" }));
  expect(screen.getByRole("button", { name: "10" })).toBeDisabled();
  await userEvent.click(screen.getByRole("button", { name: "11" }));
  expect(screen.getByLabelText("Date")).toHaveValue("2026-03-11");
  expect(save).toBeEnabled();
  await userEvent.click(screen.getByRole("button", { name: "Open the calendar" }));
  await userEvent.click(screen.getByRole("button", { name: "Next month" }));
  expect(screen.getByRole("button", { name: "9" })).toBeEnabled();
  expect(screen.getByRole("button", { name: "10" })).toBeDisabled();
});

// fireEvent types without a blur, so the date field keeps the text just as typed.
const typeDate = (text: string) =>
  fireEvent.change(screen.getByLabelText("Date"), { target: { value: text } });
const saveButton = () => screen.getByRole("button", { name: "Save" });
const dateMessage = () => screen.queryByText(dateInputMessage);

test.each(["2026-03-32", "2026-04-00", "2/30/2026", "next week"])(
  "a date %j that no calendar has shows the date message and cannot be saved",
  (text) => {
    renderDialog();
    typeDate(text);
    expect(dateMessage()).toHaveAttribute("role", "alert");
    expect(saveButton()).toBeDisabled();
  },
);

test("the date message goes once the text names a day or is emptied", () => {
  renderDialog();
  typeDate("2026-03-32");
  expect(dateMessage()).toBeInTheDocument();
  typeDate("2026-04-10");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeDisabled();
  typeDate("");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeDisabled();
  typeDate("4/9/2026");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeEnabled();
});

test("a readable day in the window is sent in its stored form", async () => {
  const onSaved = renderDialog();
  typeDate("3/25/2026");
  fireEvent.click(saveButton());
  await waitFor(() => expect(onSaved).toHaveBeenCalled());
  expect(saveForecastEntry).toHaveBeenCalledWith("chk", "p1", {
    label: "Car repair",
    date: "2026-03-25",
    amountCents: -12_050,
  });
});
