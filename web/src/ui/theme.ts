import { useEffect, useState } from "react";

export type Theme = "light" | "dark";

export const themeStorageKey = "talvik-theme";
export const themeEvent = "talvik:theme";

function isTheme(value: unknown): value is Theme {
  return value === "light" || value === "dark";
}

/** The stored choice; anything but "light" or "dark" counts as nothing stored. */
export function storedTheme(): Theme | null {
  try {
    const value = localStorage.getItem(themeStorageKey);
    return isTheme(value) ? value : null;
  } catch {
    return null;
  }
}

export function storeTheme(theme: Theme): void {
  try {
    localStorage.setItem(themeStorageKey, theme);
  } catch {
    // Storage refused (quota, privacy mode): the theme still applies for this page.
  }
}

/** The stored choice, else the system's preference as it is now. */
export function initialTheme(): Theme {
  const stored = storedTheme();
  if (stored) return stored;
  const prefersDark =
    typeof window.matchMedia === "function" &&
    window.matchMedia("(prefers-color-scheme: dark)").matches;
  return prefersDark ? "dark" : "light";
}

export function currentTheme(): Theme {
  return document.documentElement.dataset.theme === "dark" ? "dark" : "light";
}

/** Shows the theme and announces it; it does not store it. */
export function applyTheme(theme: Theme): void {
  document.documentElement.dataset.theme = theme;
  window.dispatchEvent(new CustomEvent<Theme>(themeEvent, { detail: theme }));
}

export function toggleTheme(): Theme {
  const next: Theme = currentTheme() === "dark" ? "light" : "dark";
  applyTheme(next);
  storeTheme(next);
  return next;
}

/** Calls back with every theme applied from now on; returns the function that stops it. */
export function onThemeChange(callback: (theme: Theme) => void): () => void {
  const listener = (event: Event) => {
    if (event instanceof CustomEvent && isTheme(event.detail)) callback(event.detail);
  };
  window.addEventListener(themeEvent, listener);
  return () => window.removeEventListener(themeEvent, listener);
}

export function useTheme(): { theme: Theme; toggle: () => Theme; label: string } {
  const [theme, setTheme] = useState<Theme>(currentTheme);
  useEffect(() => {
    // The theme may have changed between the first render and now.
    setTheme(currentTheme());
    return onThemeChange(setTheme);
  }, []);
  return {
    theme,
    toggle: toggleTheme,
    label: `Switch to ${theme === "dark" ? "light" : "dark"} mode`,
  };
}
