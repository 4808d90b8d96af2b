import { ChevronDown, Link, PenLine, Plus } from "lucide-react";
import { primaryButtonClass } from "../ui/classes";
import { MenuButton } from "../ui/MenuButton";
import { menuItemClass } from "../ui/menuClasses";

interface AddAccountMenuProps {
  connectDisabled: boolean;
  connectUnavailable: boolean;
  connecting: boolean;
  onConnect: () => void;
  onManual: () => void;
}

/** "Add account": link a bank, or add an account by hand. The tour relies on the item order. */
export function AddAccountMenu({
  connectDisabled,
  connectUnavailable,
  connecting,
  onConnect,
  onManual,
}: AddAccountMenuProps) {
  const itemClass = `${menuItemClass} items-start gap-2.5 py-2 disabled:cursor-not-allowed disabled:opacity-50`;
  return (
    <MenuButton
      button={
        <>
          <Plus aria-hidden="true" className="size-3.5" />
          Add account
          <ChevronDown aria-hidden="true" className="size-3.5" />
        </>
      }
      buttonClass={`${primaryButtonClass} inline-flex items-center gap-1.5`}
      menuLabel="Add account"
      menuClass="pop absolute top-full right-0 z-40 mt-1.5 w-72 overflow-hidden rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover"
    >
      {(choose) => (
        <>
          <button
            type="button"
            role="menuitem"
            disabled={connectDisabled || connectUnavailable}
            onClick={choose(onConnect)}
            className={itemClass}
          >
            <Link aria-hidden="true" className="mt-0.5 size-4 shrink-0" />
            <span>
              <span className="block font-medium text-ink-primary">
                {connecting ? "Connecting…" : "Connect with Plaid"}
              </span>
              <span className="block text-label text-ink-muted">
                {connectUnavailable
                  ? "Plaid is unavailable. You can still add manually."
                  : "Sync balances and transactions"}
              </span>
            </span>
          </button>
          <button type="button" role="menuitem" onClick={choose(onManual)} className={itemClass}>
            <PenLine aria-hidden="true" className="mt-0.5 size-4 shrink-0" />
            <span>
              <span className="block font-medium text-ink-primary">Add manually</span>
              <span className="block text-label text-ink-muted">
                Track an account or asset yourself
              </span>
            </span>
          </button>
        </>
      )}
    </MenuButton>
  );
}
