import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, test } from "vitest";
import { ConfirmDialog } from "./ConfirmDialog";
import { Dialog } from "./Dialog";
import { tabStops } from "./focusables";

// A page with controls before and after the place where the dialog opens.
function Page({ removeOpener = false }: { removeOpener?: boolean }) {
  const [open, setOpen] = useState(false);
  const [confirming, setConfirming] = useState(false);
  return (
    <div>
      <button type="button">Before</button>
      <button type="button" onClick={() => setOpen(true)}>
        Add goal
      </button>
      {open && (
        <Dialog labelledBy="goal" onClose={() => setOpen(false)}>
          <h2 id="goal">New goal</h2>
          <input aria-label="Name" />
          {!(removeOpener && confirming) && (
            <button type="button" onClick={() => setConfirming(true)}>
              Delete goal
            </button>
          )}
          {confirming && (
            <ConfirmDialog
              title="Delete this goal?"
              body="Gone for good."
              confirmLabel="Delete"
              onConfirm={() => setConfirming(false)}
              onCancel={() => setConfirming(false)}
            />
          )}
        </Dialog>
      )}
      <button type="button">After</button>
    </div>
  );
}

// A row's menu whose item opens a confirmation and closes the menu.
function RowWithMenu() {
  const [menu, setMenu] = useState(false);
  const [confirming, setConfirming] = useState(false);
  return (
    <div>
      <button type="button" onClick={() => setMenu(true)}>
        Actions
      </button>
      {menu && (
        <div role="menu">
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              setMenu(false);
              setConfirming(true);
            }}
          >
            Delete
          </button>
        </div>
      )}
      {confirming && (
        <ConfirmDialog
          title="Delete this goal?"
          body="Gone for good."
          confirmLabel="Delete"
          onConfirm={() => setConfirming(false)}
          onCancel={() => setConfirming(false)}
        />
      )}
    </div>
  );
}

const button = (name: string) => screen.getByRole("button", { name });

async function openDialog(removeOpener = false) {
  const user = userEvent.setup();
  render(<Page removeOpener={removeOpener} />);
  await user.click(button("Add goal"));
  return user;
}

describe("modal layers", () => {
  test("Tab and Shift+Tab go round the dialog's controls, never the page behind", async () => {
    const user = await openDialog();
    expect(screen.getByRole("dialog", { name: "New goal" })).toHaveFocus();
    const keys = ["{Tab}", "{Tab}", "{Tab}", "{Shift>}{Tab}{/Shift}", "{Shift>}{Tab}{/Shift}"];
    const seen: string[] = [];
    for (const key of keys) {
      await user.keyboard(key);
      const active = document.activeElement;
      seen.push(active?.getAttribute("aria-label") ?? active?.textContent ?? "");
    }
    expect(seen).toEqual(["Name", "Delete goal", "Name", "Delete goal", "Name"]);
  });

  test("Escape from a field inside closes the dialog and gives focus back to its opener", async () => {
    const user = await openDialog();
    await user.click(screen.getByRole("textbox", { name: "Name" }));
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(button("Add goal")).toHaveFocus();
  });

  test("focus a script puts on the page behind comes back into the dialog", async () => {
    await openDialog();
    await act(async () => button("After").focus());
    expect(screen.getByRole("dialog", { name: "New goal" })).toHaveFocus();
  });

  test("a confirmation over the dialog holds the keyboard, and Escape returns into the dialog", async () => {
    const user = await openDialog();
    await user.click(button("Delete goal"));
    expect(button("Cancel")).toHaveFocus();
    await user.tab();
    await user.tab();
    expect(button("Cancel")).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog", { name: "Delete this goal?" })).toBeNull();
    expect(button("Delete goal")).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(button("Add goal")).toHaveFocus();
  });

  test("a confirmation opened from a menu item gives the focus back to the menu's button", async () => {
    const user = userEvent.setup();
    render(<RowWithMenu />);
    await user.click(button("Actions"));
    await user.click(screen.getByRole("menuitem", { name: "Delete" }));
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(button("Actions")).toHaveFocus();
  });

  test("when the opener is gone, closing the confirmation focuses the dialog below", async () => {
    const user = await openDialog(true);
    await user.click(button("Delete goal"));
    await user.keyboard("{Escape}");
    expect(screen.getByRole("dialog", { name: "New goal" })).toHaveFocus();
  });
});

test("tab stops leave out disabled, inert, unfocusable and unchecked radio controls", () => {
  const root = document.createElement("div");
  root.innerHTML = `
    <button>a</button><button disabled>b</button><div inert><button>c</button></div>
    <span tabindex="-1">d</span><span tabindex="0">e</span><input type="hidden" />
    <input type="radio" name="kind" value="f" /><input type="radio" name="kind" value="g" checked />
    <a>h</a><a href="#i">i</a>`;
  const names = tabStops(root).map(
    (element) => element.textContent || (element as HTMLInputElement).value,
  );
  expect(names).toEqual(["a", "e", "g", "i"]);
});
