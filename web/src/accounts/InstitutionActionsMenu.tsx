import { Ellipsis } from "lucide-react";
import { menuItemClass, menuPanelClass, menuSeparatorClass } from "../ui/menuClasses";
import { useMenu } from "../ui/useMenu";

interface InstitutionActionsMenuProps {
  disabled: boolean;
  onDisconnect: () => void;
  onResync: () => void;
}

/** The "…" menu of a connection card: resync the history, or disconnect. */
export function InstitutionActionsMenu({
  disabled,
  onDisconnect,
  onResync,
}: InstitutionActionsMenuProps) {
  const menu = useMenu();
  return (
    <div ref={menu.wrapper} className="relative">
      <button
        ref={menu.button}
        type="button"
        aria-label="More account actions"
        aria-haspopup="menu"
        aria-expanded={menu.open}
        disabled={disabled}
        onClick={menu.toggle}
        onKeyDown={menu.onButtonKeyDown}
        className="grid size-7 place-items-center rounded-md text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary disabled:opacity-50"
      >
        <Ellipsis aria-hidden="true" className="size-4" />
      </button>
      {menu.open && (
        <div
          ref={menu.menu}
          role="menu"
          aria-label="Account actions"
          tabIndex={-1}
          onKeyDown={menu.onMenuKeyDown}
          onBlur={menu.onMenuBlur}
          className={`right-0 ${menuPanelClass}`}
        >
          <button
            type="button"
            role="menuitem"
            className={`${menuItemClass} flex-col items-start gap-0`}
            onClick={menu.choose(onResync)}
          >
            <span>Resync history</span>
            <span className="text-caption text-ink-muted">Reload all available transactions</span>
          </button>
          <hr className={menuSeparatorClass} />
          <button
            type="button"
            role="menuitem"
            className={`${menuItemClass} text-negative hover:text-negative`}
            onClick={menu.choose(onDisconnect)}
          >
            Disconnect institution
          </button>
        </div>
      )}
    </div>
  );
}
