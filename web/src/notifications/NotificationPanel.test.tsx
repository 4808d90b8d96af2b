import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import { Dialog } from "../ui/Dialog";
import { NotificationPanel } from "./NotificationPanel";
import { makeItem } from "./testItems";

const release = makeItem("r", {
  kind: "RELEASE_NOTES",
  title: "Talvik 1.4",
  detail: {
    type: "release",
    markdown: "See [notes](https://talvik.app/n).",
    link: "https://talvik.app/x",
  },
});

const onClose = vi.fn();

function Screen({ open }: { open: boolean }) {
  return (
    <MemoryRouter>
      <button type="button">Bell</button>
      {open && <NotificationPanel item={release} onClose={onClose} />}
    </MemoryRouter>
  );
}

test("Tab and Shift+Tab cycle inside the panel; closing returns the focus to the opener", () => {
  const { rerender } = render(<Screen open={false} />);
  const bell = screen.getByRole("button", { name: "Bell" });
  bell.focus();
  rerender(<Screen open />);
  expect(screen.getByRole("dialog", { name: "Talvik 1.4" })).toHaveFocus();

  const close = screen.getByRole("button", { name: "Close" });
  const openLink = screen.getByRole("link", { name: "Open link" });
  // From the dialog itself, Shift+Tab stays inside rather than reaching the page behind.
  fireEvent.keyDown(document, { key: "Tab", shiftKey: true });
  expect(openLink).toHaveFocus();
  fireEvent.keyDown(document, { key: "Tab" });
  expect(close).toHaveFocus();
  fireEvent.keyDown(document, { key: "Tab", shiftKey: true });
  expect(openLink).toHaveFocus();

  fireEvent.keyDown(document, { key: "Escape" });
  expect(onClose).toHaveBeenCalledOnce();
  rerender(<Screen open={false} />);
  expect(bell).toHaveFocus();
});

test("Escape closes only the topmost layer: a dialog opened over the panel first", () => {
  const closePanel = vi.fn();
  const closeDialog = vi.fn();
  render(
    <MemoryRouter>
      <NotificationPanel item={release} onClose={closePanel} />
      <Dialog labelledBy="over" onClose={closeDialog}>
        <h2 id="over">Over the panel</h2>
      </Dialog>
    </MemoryRouter>,
  );
  fireEvent.keyDown(document, { key: "Escape" });
  expect(closeDialog).toHaveBeenCalledOnce();
  expect(closePanel).not.toHaveBeenCalled();
});
