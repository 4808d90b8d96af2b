import type { ReactNode } from "react";
import { useMenu } from "./useMenu";

interface MenuButtonProps {
  /** What the button shows. */
  button: ReactNode;
  buttonClass: string;
  /** The button's name where it shows only an icon. */
  buttonLabel?: string;
  disabled?: boolean;
  /** The menu's accessible name. */
  menuLabel: string;
  menuClass: string;
  /** Classes of the wrapper around the button and its menu, which places the menu. */
  className?: string;
  /** The items; `choose` wraps an item's action so it closes the menu first. */
  children: (choose: (action: () => void) => () => void) => ReactNode;
}

/** A button that opens a menu of items, with the keyboard and focus handling of `useMenu`. */
export function MenuButton({
  button,
  buttonClass,
  buttonLabel,
  disabled,
  menuLabel,
  menuClass,
  className = "relative",
  children,
}: MenuButtonProps) {
  const menu = useMenu();
  return (
    <div ref={menu.wrapper} className={className}>
      <button
        ref={menu.button}
        type="button"
        aria-label={buttonLabel}
        aria-haspopup="menu"
        aria-expanded={menu.open}
        disabled={disabled}
        onClick={menu.toggle}
        onKeyDown={menu.onButtonKeyDown}
        className={buttonClass}
      >
        {button}
      </button>
      {menu.open && (
        <div
          ref={menu.menu}
          role="menu"
          aria-label={menuLabel}
          tabIndex={-1}
          onKeyDown={menu.onMenuKeyDown}
          onBlur={menu.onMenuBlur}
          className={menuClass}
        >
          {children(menu.choose)}
        </div>
      )}
    </div>
  );
}
