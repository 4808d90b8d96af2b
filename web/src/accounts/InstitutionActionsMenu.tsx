import { Ellipsis } from "lucide-react";
import { MenuButton } from "../ui/MenuButton";
import { menuItemClass, menuPanelClass, menuSeparatorClass } from "../ui/menuClasses";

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
  return (
    <MenuButton
      button={<Ellipsis aria-hidden="true" className="size-4" />}
      buttonClass="grid size-7 place-items-center rounded-md text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary disabled:opacity-50"
      buttonLabel="More account actions"
      disabled={disabled}
      menuLabel="Account actions"
      menuClass={`right-0 ${menuPanelClass}`}
    >
      {(choose) => (
        <>
          <button
            type="button"
            role="menuitem"
            className={`${menuItemClass} flex-col items-start gap-0`}
            onClick={choose(onResync)}
          >
            <span>Resync history</span>
            <span className="text-caption text-ink-muted">Reload all available transactions</span>
          </button>
          <hr className={menuSeparatorClass} />
          <button
            type="button"
            role="menuitem"
            className={`${menuItemClass} text-negative hover:text-negative`}
            onClick={choose(onDisconnect)}
          >
            Disconnect institution
          </button>
        </>
      )}
    </MenuButton>
  );
}
