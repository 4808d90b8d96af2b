import { act, fireEvent, render, screen } from "@testing-library/react";
import { useEffect, useState } from "react";
import { describe, expect, test, vi } from "vitest";
import { ConfirmDialog } from "./ConfirmDialog";
import { useEscapeLayer } from "./useEscapeLayer";

function Panel({ onClose }: { onClose: () => void }) {
  const [confirming, setConfirming] = useState(true);
  useEscapeLayer(onClose);
  return (
    <div>
      <p>panel</p>
      {confirming && (
        <ConfirmDialog
          title="Delete value?"
          body="Gone for good."
          confirmLabel="Delete"
          onConfirm={() => setConfirming(false)}
          onCancel={() => setConfirming(false)}
        />
      )}
    </div>
  );
}

function Layer({ onClose }: { onClose: () => void }) {
  useEscapeLayer(onClose);
  return <input aria-label="inner" onKeyDown={(event) => event.preventDefault()} />;
}

// A popover on the page from the start, opened only after a dialog has opened over the page.
function LateOpener({ onClose }: { onClose: () => void }) {
  const [open, setOpen] = useState(false);
  useEscapeLayer(() => {
    setOpen(false);
    onClose();
  }, open);
  return (
    <button type="button" onClick={() => setOpen(true)}>
      {open ? "popover open" : "open popover"}
    </button>
  );
}

function DialogFirst({ onDialog, onPopover }: { onDialog: () => void; onPopover: () => void }) {
  const [dialog, setDialog] = useState(false);
  return (
    <>
      <LateOpener onClose={onPopover} />
      <button type="button" onClick={() => setDialog(true)}>
        open dialog
      </button>
      {dialog && <Layer onClose={onDialog} />}
    </>
  );
}

// A panel open from the start whose data arrives later, and a layer opened over it meanwhile.
function LoadingPanel({ data, onClose }: { data: Promise<string>; onClose: () => void }) {
  const [shown, setShown] = useState("loading");
  useEscapeLayer(onClose);
  useEffect(() => void data.then(setShown), [data]);
  return <p>{shown}</p>;
}

function PanelThenMenu(props: { data: Promise<string>; onPanel: () => void; onMenu: () => void }) {
  const [menu, setMenu] = useState(false);
  return (
    <>
      <LoadingPanel data={props.data} onClose={props.onPanel} />
      <button type="button" onClick={() => setMenu(true)}>
        open menu
      </button>
      {menu && <Layer onClose={props.onMenu} />}
    </>
  );
}

describe("useEscapeLayer", () => {
  test("Escape closes the confirmation over a panel, then the panel", () => {
    const onClose = vi.fn();
    render(<Panel onClose={onClose} />);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onClose).toHaveBeenCalledOnce();
  });

  test("an Escape a popover already handled closes no layer", () => {
    const onClose = vi.fn();
    render(<Layer onClose={onClose} />);
    fireEvent.keyDown(screen.getByLabelText("inner"), { key: "Escape" });
    expect(onClose).not.toHaveBeenCalled();
  });

  test("a layer rendered first but opened last is the one Escape closes first", () => {
    const onDialog = vi.fn();
    const onPopover = vi.fn();
    render(<DialogFirst onDialog={onDialog} onPopover={onPopover} />);
    fireEvent.click(screen.getByRole("button", { name: "open dialog" }));
    fireEvent.click(screen.getByRole("button", { name: "open popover" }));
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onPopover).toHaveBeenCalledOnce();
    expect(onDialog).not.toHaveBeenCalled();
    screen.getByRole("button", { name: "open popover" });
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onDialog).toHaveBeenCalledOnce();
  });

  test("an open layer that renders again when its data arrives stays below a layer opened after it", async () => {
    let arrive!: (value: string) => void;
    const data = new Promise<string>((resolve) => {
      arrive = resolve;
    });
    const onPanel = vi.fn();
    const onMenu = vi.fn();
    render(<PanelThenMenu data={data} onPanel={onPanel} onMenu={onMenu} />);
    fireEvent.click(screen.getByRole("button", { name: "open menu" }));
    await act(async () => arrive("three rows"));
    screen.getByText("three rows");
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onMenu).toHaveBeenCalledOnce();
    expect(onPanel).not.toHaveBeenCalled();
  });
});
