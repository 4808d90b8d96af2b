import { Check, ChevronsUpDown, House } from "lucide-react";
import { useNavigate } from "react-router";
import { useHousehold } from "../../household/HouseholdProvider";
import { MenuButton } from "../../ui/MenuButton";
import { menuItemClass, menuPanelClass, menuSeparatorClass } from "../../ui/menuClasses";

/** The household's name in the header, with a way to its settings. */
export function HouseholdMenu() {
  const { data } = useHousehold();
  const navigate = useNavigate();
  if (!data) return <div className="min-w-0 flex-1" />;
  return (
    <MenuButton
      className="relative min-w-0 flex-1"
      buttonClass="flex h-8 max-w-full min-w-0 items-center gap-2 rounded-md px-2 text-body font-medium text-ink-primary hover:bg-surface-sunken focus-visible:outline-2 focus-visible:outline-accent"
      button={
        <>
          <House
            size={15}
            strokeWidth={1.8}
            aria-hidden="true"
            className="shrink-0 text-ink-muted"
          />
          <span className="truncate">{data.name}</span>
          <ChevronsUpDown size={14} aria-hidden="true" className="shrink-0 text-ink-muted" />
        </>
      }
      menuLabel="Households"
      menuClass={`left-0 ${menuPanelClass}`}
    >
      {(choose) => (
        <>
          <p className="px-3 pt-1.5 pb-1 text-tag font-semibold tracking-[0.08em] text-ink-muted uppercase">
            Households
          </p>
          <button
            type="button"
            role="menuitemcheckbox"
            aria-checked="true"
            aria-current="true"
            onClick={choose(() => {})}
            className={`${menuItemClass} text-ink-primary`}
          >
            <span className="min-w-0 flex-1 truncate">{data.name}</span>
            <Check size={14} aria-hidden="true" className="text-accent" />
          </button>
          <hr className={menuSeparatorClass} />
          <button
            type="button"
            role="menuitem"
            onClick={choose(() => void navigate("/settings/household"))}
            className={menuItemClass}
          >
            Household settings
          </button>
        </>
      )}
    </MenuButton>
  );
}
