import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { recurringStream } from "../planning/testStreams";
import { dateInputMessage } from "../ui/parsers";
import { ToastProvider } from "../ui/toast";
import { saveLifecycle } from "./api";
import { CancellationDialog } from "./CancellationDialog";

vi.mock("./api", () => ({ saveLifecycle: vi.fn() }));

function renderDialog(cancelNote: string | null = null) {
  vi.mocked(saveLifecycle).mockReset().mockResolvedValue();
  const onSaved = vi.fn();
  render(
    <ToastProvider>
      <CancellationDialog
        stream={recurringStream({ id: "netflix", lifecycle: "CANCELLING", cancelNote })}
        onSaved={onSaved}
        onCancel={vi.fn()}
      />
    </ToastProvider>,
  );
  return onSaved;
}

// fireEvent types without a blur, so the date field keeps the text just as typed.
const typeDate = (text: string) =>
  fireEvent.change(screen.getByLabelText("Last charge expected"), { target: { value: text } });

function pickActive() {
  fireEvent.click(screen.getByRole("combobox", { name: "Status" }));
  fireEvent.click(screen.getByRole("option", { name: "Active" }));
  expect(screen.queryByLabelText("Last charge expected")).not.toBeInTheDocument();
}

const save = () => fireEvent.click(screen.getByRole("button", { name: "Save" }));

test.each([
  ["a note of blanks goes as it stands", "   ", "   "],
  ["a note goes as typed", " Called them ", " Called them "],
  ["an empty note goes as null", "", null],
])("%s", async (_case, typed, sent) => {
  const onSaved = renderDialog("Old");
  fireEvent.change(screen.getByLabelText("Note"), { target: { value: typed } });
  save();
  await waitFor(() => expect(onSaved).toHaveBeenCalled());
  expect(saveLifecycle).toHaveBeenCalledWith("netflix", {
    lifecycle: "CANCELLING",
    cancelEffective: null,
    cancelNote: sent,
  });
});

test.each([
  ["with its field shown", "2027-02-30", false],
  ["in words", "next spring", false],
  ["with its field hidden by Active", "2027-02-30", true],
])("a date no calendar has, %s, is refused with the date message", (_case, text, active) => {
  renderDialog();
  typeDate(text);
  if (active) pickActive();
  save();
  expect(screen.getByText(dateInputMessage)).toHaveAttribute("role", "alert");
  expect(saveLifecycle).not.toHaveBeenCalled();
});

test.each([
  ["with its field shown", false, "CANCELLING"],
  ["with its field hidden by Active", true, "ACTIVE"],
])("a readable date, %s, goes in its stored form", async (_case, active, lifecycle) => {
  const onSaved = renderDialog();
  typeDate("3/5/2027");
  if (active) pickActive();
  save();
  await waitFor(() => expect(onSaved).toHaveBeenCalled());
  expect(saveLifecycle).toHaveBeenCalledWith("netflix", {
    lifecycle,
    cancelEffective: "2027-03-05",
    cancelNote: null,
  });
});

test("the date message goes with the next save that sends", async () => {
  const onSaved = renderDialog();
  typeDate("2027-02-30");
  save();
  expect(screen.getByText(dateInputMessage)).toBeInTheDocument();
  typeDate("2027-02-28");
  save();
  expect(screen.queryByText(dateInputMessage)).not.toBeInTheDocument();
  await waitFor(() => expect(onSaved).toHaveBeenCalled());
  expect(saveLifecycle).toHaveBeenCalledWith(
    "netflix",
    expect.objectContaining({ cancelEffective: "2027-02-28" }),
  );
});
