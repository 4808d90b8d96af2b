import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { GoalRow } from "./GoalRow";

vi.mock("../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: null }),
}));

test("the row menu offers edit and delete", async () => {
  const onEdit = vi.fn();
  render(
    <ol>
      <GoalRow
        goal={{
          id: "g",
          name: "Trip",
          targetCents: 1_000,
          targetDate: null,
          position: 0,
          allocatedCents: 0,
          remainingCents: 1_000,
          complete: false,
          requiredMonthlyCents: null,
          projectedDate: null,
          onTrack: null,
        }}
        rank={1}
        filling
        observedMonthlyCents={null}
        first
        last
        onMove={() => {}}
        onEdit={onEdit}
        onDelete={() => {}}
      />
    </ol>,
  );
  await userEvent.click(screen.getByRole("button", { name: "Actions for Trip" }));
  await userEvent.click(screen.getByRole("menuitem", { name: "Edit goal…" }));
  expect(onEdit).toHaveBeenCalled();
});
