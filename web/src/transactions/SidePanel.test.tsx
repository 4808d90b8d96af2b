import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { expect, test, vi } from "vitest";
import { SidePanel } from "./SidePanel";

function ListPage() {
  const [open, setOpen] = useState(false);
  return (
    <div>
      <button type="button" onClick={() => setOpen(true)}>
        Coffee
      </button>
      {open && (
        <SidePanel
          label="Transaction details"
          overlayLabel="Close details"
          widthClass="sm:w-96"
          onClosed={() => setOpen(false)}
        >
          {() => <textarea aria-label="Note" />}
        </SidePanel>
      )}
      <button type="button">Review transfers</button>
    </div>
  );
}

test("the panel keeps Tab inside, closes on Escape from a field and gives focus back to its row", async () => {
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: query.includes("reduce") }));
  const user = userEvent.setup();
  render(<ListPage />);
  await user.click(screen.getByRole("button", { name: "Coffee" }));
  expect(screen.getByRole("dialog", { name: "Transaction details" })).toHaveFocus();
  const seen: string[] = [];
  for (const key of ["{Tab}", "{Tab}", "{Tab}", "{Shift>}{Tab}{/Shift}"]) {
    await user.keyboard(key);
    seen.push(document.activeElement?.getAttribute("aria-label") ?? "");
  }
  // The overlay button is the pointer's way out; the keyboard has Close and Escape.
  expect(seen).toEqual(["Close", "Note", "Close", "Note"]);
  await user.keyboard("{Escape}");
  expect(screen.queryByRole("dialog")).toBeNull();
  expect(screen.getByRole("button", { name: "Coffee" })).toHaveFocus();
});
