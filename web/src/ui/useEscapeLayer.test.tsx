import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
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
});
