// The themes the shell draws; the page's theme module speaks the same two words.
type Theme = "light" | "dark";

import { currentWindow, invoke, listen, type Unlisten } from "./platform";

/** What an application menu item asks of the interface. */
export type MenuAction =
  { action: "navigate"; to: string } | { action: "reload" } | { action: "toggle-theme" };

export function parseMenuAction(payload: unknown): MenuAction | null {
  if (typeof payload !== "object" || payload === null || !("action" in payload)) return null;
  switch (payload.action) {
    case "navigate":
      return "to" in payload && typeof payload.to === "string"
        ? { action: "navigate", to: payload.to }
        : null;
    case "reload":
    case "toggle-theme":
      return { action: payload.action };
    default:
      return null;
  }
}

export function onMenu(callback: (action: MenuAction) => void): Promise<Unlisten> {
  return listen("menu", ({ payload }) => {
    const action = parseMenuAction(payload);
    if (action) callback(action);
  });
}

/**
 * Gives the theme to the shell's window and its application icon; settles once both
 * have finished, rejecting with the first failure.
 */
export async function setShellTheme(theme: Theme): Promise<void> {
  const results = await Promise.allSettled([
    currentWindow.setTheme(theme),
    invoke("set_theme_icon", { theme }),
  ]);
  const failed = results.find((result) => result.status === "rejected");
  if (failed) throw failed.reason;
}
