import { useRef } from "react";
import { useNavigate } from "react-router";
import type { MenuAction } from "../../desktop/menu";
import { useShellSubscription } from "../../desktop/useShellSubscription";
import { toggleTheme } from "../../ui/theme";

const loadMenu = () => import("../../desktop/menu");

/** What a menu action does in a mounted layout. */
export function runMenuAction(
  action: MenuAction,
  navigate: (to: string) => void,
  reload: () => void = () => window.location.reload(),
): void {
  switch (action.action) {
    case "navigate":
      navigate(action.to);
      return;
    case "toggle-theme":
      toggleTheme();
      return;
    default:
      reload();
  }
}

/** Follows the application menu for as long as the layout is mounted. */
export function useShellMenu(): void {
  // Kept in a ref so a change of page does not drop and re-add the listener.
  const navigateNow = useNavigate();
  const navigate = useRef(navigateNow);
  navigate.current = navigateNow;
  useShellSubscription(loadMenu, ({ onMenu }, gone) =>
    onMenu((action) => {
      if (!gone.aborted) runMenuAction(action, (to) => void navigate.current(to));
    }),
  );
}
