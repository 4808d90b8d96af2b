// The Cancel and Save buttons that close a dialog or an in-place form, at its bottom right.
import type { ReactNode } from "react";
import { ghostButtonClass, primaryButtonClass } from "./classes";

interface DialogFooterProps {
  onCancel: () => void;
  /** Left out, the save button submits its form. */
  onSave?: () => void;
  saveLabel?: ReactNode;
  saveDisabled?: boolean;
  cancelDisabled?: boolean;
  /** Spacing above the row ("mt-5"). */
  className?: string;
}

export function DialogFooter({
  onCancel,
  onSave,
  saveLabel = "Save",
  saveDisabled,
  cancelDisabled,
  className,
}: DialogFooterProps) {
  return (
    <div className={className ? `${className} flex justify-end gap-2` : "flex justify-end gap-2"}>
      <button
        type="button"
        className={ghostButtonClass}
        disabled={cancelDisabled}
        onClick={onCancel}
      >
        Cancel
      </button>
      <button
        type={onSave ? "button" : "submit"}
        className={primaryButtonClass}
        disabled={saveDisabled}
        onClick={onSave}
      >
        {saveLabel}
      </button>
    </div>
  );
}
