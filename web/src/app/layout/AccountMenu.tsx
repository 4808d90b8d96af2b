import { useNavigate } from "react-router";
import type { User } from "../../api/session";
import { helpAddress, supportAddress } from "../../config";
import { openWebAddress as openOutside } from "../../notifications/linkTarget";
import { Avatar } from "../../ui/Avatar";
import { MenuButton } from "../../ui/MenuButton";
import { menuItemClass, menuPanelClass, menuSeparatorClass } from "../../ui/menuClasses";

/** The signed-in user's menu: profile, staff console, help and sign-out. */
export function AccountMenu({ user, onSignOut }: { user: User; onSignOut: () => Promise<void> }) {
  const navigate = useNavigate();
  return (
    <MenuButton
      buttonLabel="Account menu"
      buttonClass="flex size-9 items-center justify-center rounded-full hover:bg-surface-sunken focus-visible:outline-2 focus-visible:outline-accent"
      button={<Avatar user={user} className="size-7 text-caption" />}
      menuLabel="Account"
      menuClass={`right-0 ${menuPanelClass}`}
    >
      {(choose) => {
        const item = (label: string, action: () => void, tone = "") => (
          <button
            type="button"
            role="menuitem"
            onClick={choose(action)}
            className={`${menuItemClass} ${tone}`}
          >
            {label}
          </button>
        );
        return (
          <>
            <div className="px-3 py-2">
              <p className="truncate text-body font-medium text-ink-primary">{user.name}</p>
              <p className="truncate text-meta text-ink-muted" title={user.email}>
                {user.email}
              </p>
            </div>
            {item("Profile", () => void navigate("/settings/profile"))}
            {user.role === "admin" && item("Admin", () => void navigate("/admin"))}
            <hr className={menuSeparatorClass} />
            {item("Help", () => void openOutside(helpAddress))}
            {item("Report a problem", () => void openOutside(`mailto:${supportAddress}`))}
            <hr className={menuSeparatorClass} />
            {item("Sign out", () => void onSignOut(), "text-negative hover:text-negative")}
          </>
        );
      }}
    </MenuButton>
  );
}
