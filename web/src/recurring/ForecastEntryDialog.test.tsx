import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { ForecastEntryDialog } from "./ForecastEntryDialog";

test("a prediction dated today offers calendar days from tomorrow to 30 days ahead only", async () => {
  render(
    <ToastProvider>
      <ForecastEntryDialog
        accountId="chk"
        entry={{
          id: "e1",
          streamId: "s1",
          label: "Rent",
          date: "2026-03-10",
          amountCents: -120_000,
          manual: false,
        }}
        saved={false}
        firstDay="2026-03-11"
        lastDay="2026-04-09"
        onSaved={vi.fn()}
        onCancel={vi.fn()}
      />
    </ToastProvider>,
  );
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
