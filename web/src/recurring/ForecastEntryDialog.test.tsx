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
const dateField = () => screen.getByLabelText("Date");
const typeDate = (text: string) => fireEvent.change(dateField(), { target: { value: text } });
const leaveDate = {
  blur: () => fireEvent.blur(dateField()),
  Enter: () => fireEvent.keyDown(dateField(), { key: "Enter" }),
};
const saveButton = () => screen.getByRole("button", { name: "Save" });
const dateMessage = () => screen.queryByText(dateInputMessage);

test.each(
  ["2026-03-32", "2026-04-00", "2/30/2026", "next week"].flatMap((text) =>
    (["blur", "Enter"] as const).map((way) => [text, way] as const),
  ),
)("a date %j that no calendar has cannot be saved; its message shows on %s", (text, way) => {
  renderDialog();
  typeDate(text);
  expect(saveButton()).toBeDisabled();
  expect(dateMessage()).not.toBeInTheDocument();
  leaveDate[way]();
  expect(dateMessage()).toHaveAttribute("role", "alert");
  expect(saveButton()).toBeDisabled();
});

test("a date typed keystroke by keystroke, or a day retyped, shows no message on the way", async () => {
  const user = userEvent.setup();
  renderDialog();
  await user.clear(dateField());
  for (const key of "3/25/2026") {
    await user.type(dateField(), key);
    expect(dateMessage()).not.toBeInTheDocument();
  }
  // Retyping the day of a whole date passes through texts that name none.
  await user.type(dateField(), "{Backspace}".repeat(6));
  await user.type(dateField(), "8/2026");
  expect(dateField()).toHaveValue("3/28/2026");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeEnabled();
});

test("the date message goes once the text names a day or is emptied, and waits again after", () => {
  renderDialog();
  typeDate("2026-03-32");
  leaveDate.blur();
  expect(dateMessage()).toBeInTheDocument();
  typeDate("2026-03-");
  expect(dateMessage()).toBeInTheDocument();
  typeDate("2026-04-10");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeDisabled();
  typeDate("2026-04-");
  expect(dateMessage()).not.toBeInTheDocument();
  leaveDate.Enter();
  expect(dateMessage()).toBeInTheDocument();
  typeDate("");
  expect(dateMessage()).not.toBeInTheDocument();
  expect(saveButton()).toBeDisabled();
  typeDate("4/9/2026");
  leaveDate.blur();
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
