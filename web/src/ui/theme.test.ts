import { afterEach, describe, expect, test, vi } from "vitest";
import { applyTheme, currentTheme, initialTheme, themeEvent, toggleTheme } from "./theme";

function systemPrefers(theme: "light" | "dark") {
  vi.spyOn(window, "matchMedia").mockImplementation(
    (query) =>
      ({
        matches: query === "(prefers-color-scheme: dark)" && theme === "dark",
        media: query,
      }) satisfies Partial<MediaQueryList> as MediaQueryList,
  );
}

// jsdom has no matchMedia of its own.
window.matchMedia ??= () => ({ matches: false }) as MediaQueryList;

afterEach(() => {
  delete document.documentElement.dataset.theme;
});

describe("the theme at start-up", () => {
  test.each([
    ["dark", "light", "dark"],
    ["light", "dark", "light"],
    [null, "dark", "dark"],
    [null, "light", "light"],
    ["Dark", "light", "light"],
    ["system", "dark", "dark"],
    ["", "light", "light"],
  ] as const)("stored %j with a %s system starts %s", (stored, system, expected) => {
    if (stored !== null) localStorage.setItem("talvik-theme", stored);
    systemPrefers(system);
    expect(initialTheme()).toBe(expected);
  });

  test("applying shows and announces the theme without storing it", () => {
    const heard = vi.fn();
    window.addEventListener(themeEvent, heard);
    applyTheme("dark");
    window.removeEventListener(themeEvent, heard);
    expect(document.documentElement.dataset.theme).toBe("dark");
    expect(currentTheme()).toBe("dark");
    expect(heard.mock.calls.map(([event]) => event.detail)).toEqual(["dark"]);
    expect(localStorage.getItem("talvik-theme")).toBeNull();
  });
});

test("toggling from dark stores and announces light, then dark", () => {
  applyTheme("dark");
  const heard: string[] = [];
  const listener = (event: Event) => heard.push(event instanceof CustomEvent ? event.detail : "");
  window.addEventListener(themeEvent, listener);
  expect(toggleTheme()).toBe("light");
  const firstStored = localStorage.getItem("talvik-theme");
  expect(toggleTheme()).toBe("dark");
  window.removeEventListener(themeEvent, listener);
  expect([firstStored, localStorage.getItem("talvik-theme")]).toEqual(["light", "dark"]);
  expect(heard).toEqual(["light", "dark"]);
});
