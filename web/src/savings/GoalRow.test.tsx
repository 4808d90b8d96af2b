import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { HouseholdRole } from "../household/household";
import { GoalRow } from "./GoalRow";

const household = vi.hoisted(() => ({ role: "OWNER" as HouseholdRole }));
vi.mock("../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: { viewerRole: household.role } }),
}));

// A member who may only view is offered both too: the guard closes the dialogs they open.
test.each<HouseholdRole>(["OWNER", "VIEWER"])(
  "the row menu offers edit and delete to a %s",
  async (role) => {
    household.role = role;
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
    const items = screen.getAllByRole("menuitem").map((item) => item.textContent);
    expect(items).toEqual(["Edit goal…", "Delete"]);
    await userEvent.click(screen.getByRole("menuitem", { name: "Edit goal…" }));
    expect(onEdit).toHaveBeenCalled();
  },
);
