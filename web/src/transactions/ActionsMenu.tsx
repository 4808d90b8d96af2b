// Used by the transaction rows and the savings goals: a row's menu of actions.
import { useCallback } from "react";
import { useCanWrite } from "../household/useCanWrite";
import { useMenuPanel } from "../ui/useMenu";
import { usePopoverPlacement } from "../ui/usePopoverPlacement";
import type { RowAction } from "./transactionActions";

interface ActionsMenuProps {
  actions: readonly RowAction[];
  onClose: () => void;
  label?: string;
  align?: "right" | "left";
}

/** A menu of a row's actions; a member who may only view sees none that write. */
export function ActionsMenu({
  actions,
  onClose,
  label = "Transaction actions",
  align = "right",
}: ActionsMenuProps) {
  const shown = useCanWrite() ? actions : actions.filter((action) => !action.writes);
  const placement = usePopoverPlacement<HTMLDivElement>();
  const { menu, onMenuKeyDown, onMenuBlur, choose } = useMenuPanel(onClose);
  const placeRef = placement.ref;
  // One stable ref: a new function each render would measure, set state and render again.
  const setMenu = useCallback(
    (node: HTMLDivElement | null) => {
      menu.current = node;
      return placeRef(node);
    },
    [menu, placeRef],
  );

  return (
    <div
      ref={setMenu}
      role="menu"
      aria-label={label}
      tabIndex={-1}
      onKeyDown={onMenuKeyDown}
      onBlur={onMenuBlur}
      onClick={(event) => event.stopPropagation()}
      style={{ maxHeight: placement.maxHeight }}
      // The default cursor even inside a row that opens on a click.
      className={`pop scroll-slim absolute z-30 w-52 cursor-auto overflow-y-auto rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover ${
        align === "right" ? "right-0" : "left-0"
      } ${placement.above ? "bottom-full mb-1" : "top-full mt-1"}`}
    >
      {shown.map((action) => {
        const Icon = action.icon;
        return (
          <button
            key={action.key}
            type="button"
            role="menuitem"
            onClick={(event) => {
              event.stopPropagation();
              choose(action.onSelect)();
            }}
            className="flex w-full items-center gap-2 px-3 py-1.5 text-left text-ui text-ink-secondary hover:bg-surface-sunken hover:text-ink-primary focus:bg-surface-sunken focus:outline-none"
          >
            <Icon aria-hidden size={14} className="shrink-0" />
            {action.label}
          </button>
        );
      })}
    </div>
  );
}
