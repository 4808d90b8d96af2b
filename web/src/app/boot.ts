import { loadSessionToken } from "../api/tokens";
import { setShellTheme } from "../desktop/menu";
import { currentTheme, onThemeChange, type Theme } from "../ui/theme";

function passToShell(theme: Theme): void {
  // Never awaited: a shell that cannot follow the theme leaves it on the page only.
  setShellTheme(theme).catch(() => {});
}

let themeLinked = false;

/** Links the page to the shell before the first render and restores the session token. */
export async function bootDesktop(): Promise<void> {
  document.documentElement.dataset.os = navigator.platform.startsWith("Mac") ? "mac" : "windows";
  if (!themeLinked) {
    themeLinked = true;
    onThemeChange(passToShell);
  }
  passToShell(currentTheme());
  await loadSessionToken();
}
