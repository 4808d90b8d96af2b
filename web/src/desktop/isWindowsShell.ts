/** The shell draws no window buttons of its own here, so the page draws them. */
export function isWindowsShell(): boolean {
  return document.documentElement.dataset.os === "windows";
}
