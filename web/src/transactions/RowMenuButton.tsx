// Used by the transaction rows and the savings goals for their actions menus.
import { Ellipsis } from "lucide-react";

interface RowMenuButtonProps {
  label: string;
  onClick: () => void;
  /** Invisible until the row is hovered or the button has keyboard focus. */
  revealOnHover?: boolean;
  disabled?: boolean;
}

/** The "…" button of a row, which its `ActionsMenu` finds beside it; its click never reaches the row. */
export function RowMenuButton({
  label,
  onClick,
  revealOnHover = true,
  disabled = false,
}: RowMenuButtonProps) {
  return (
    <button
      type="button"
      aria-label={label}
      aria-haspopup="menu"
      disabled={disabled}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
      className={`grid size-7 shrink-0 place-items-center rounded-md text-ink-muted transition hover:bg-surface-sunken hover:text-ink-primary ${
        revealOnHover ? "opacity-0 group-hover:opacity-100 focus-visible:opacity-100" : ""
      }`}
    >
      <Ellipsis aria-hidden size={15} />
    </button>
  );
}
