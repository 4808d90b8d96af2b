import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Eye, Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { ActionsMenu } from "./ActionsMenu";
import { RowMenuButton } from "./RowMenuButton";
import type { RowAction } from "./transactionActions";

const household = { viewerRole: "OWNER" };
vi.mock("../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: household }),
}));

const chosen = vi.fn();
const actions: RowAction[] = [
  { key: "edit", writes: true, label: "Edit", icon: Pencil, onSelect: () => chosen("edit") },
  { key: "delete", writes: true, label: "Delete", icon: Trash2, onSelect: () => chosen("delete") },
  { key: "view", writes: false, label: "View", icon: Eye, onSelect: () => chosen("view") },
];

// A row as the pages build it: the "…" button and, while open, its menu in one wrapper.
function Row() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <div className="relative">
        <RowMenuButton label="Actions for Trip" onClick={() => setOpen(!open)} />
        {open && <ActionsMenu actions={actions} onClose={() => setOpen(false)} />}
      </div>
      <button type="button">Elsewhere</button>
    </>
  );
}

const rowButton = () => screen.getByRole("button", { name: "Actions for Trip" });
const focused = () => document.activeElement?.textContent;

beforeEach(() => {
  household.viewerRole = "OWNER";
  chosen.mockClear();
});

describe("a row's actions menu", () => {
  test("opens on its first item; the arrows, Home and End move with wrap-around", async () => {
    const user = userEvent.setup();
    render(<Row />);
    await user.click(rowButton());
    expect(focused()).toBe("Edit");
    await user.keyboard("{ArrowUp}");
    expect(focused()).toBe("View");
    await user.keyboard("{ArrowDown}");
    expect(focused()).toBe("Edit");
    await user.keyboard("{End}");
    expect(focused()).toBe("View");
    await user.keyboard("{Home}");
    expect(focused()).toBe("Edit");
  });

  test.each(["{Escape}", "{Tab}"])(
    "%s closes it and gives the focus back to the row's button",
    async (key) => {
      const user = userEvent.setup();
      render(<Row />);
      await user.click(rowButton());
      await user.keyboard(`{ArrowDown}${key}`);
      expect(screen.queryByRole("menu")).toBeNull();
      expect(rowButton()).toHaveFocus();
    },
  );

  test("Escape with the focus back on the row's button still closes the menu", async () => {
    const user = userEvent.setup();
    render(<Row />);
    await user.click(rowButton());
    rowButton().focus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
  });

  test("choosing an item closes the menu, focuses the row's button and runs the item", async () => {
    const user = userEvent.setup();
    render(<Row />);
    await user.click(rowButton());
    await user.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(chosen).toHaveBeenCalledExactlyOnceWith("delete");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(rowButton()).toHaveFocus();
  });

  test("a pointer press outside the row closes it; the row's button toggles it", async () => {
    const user = userEvent.setup();
    render(<Row />);
    await user.click(rowButton());
    fireEvent.pointerDown(screen.getByRole("button", { name: "Elsewhere" }));
    expect(screen.queryByRole("menu")).toBeNull();
    await user.click(rowButton());
    await user.click(rowButton());
    expect(screen.queryByRole("menu")).toBeNull();
  });

  test("a member who may only view sees no action that writes", async () => {
    household.viewerRole = "VIEWER";
    const user = userEvent.setup();
    render(<Row />);
    await user.click(rowButton());
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["View"]);
    expect(focused()).toBe("View");
  });
});
