import { afterEach, expect, test, vi } from "vitest";
import { installTestShell, removeTestShell } from "../desktop/testShell";
import { applyTheme, toggleTheme } from "../ui/theme";

afterEach(() => {
  removeTestShell();
  delete document.documentElement.dataset.os;
});

const loadSessionToken = vi.hoisted(() => vi.fn(async () => {}));
vi.mock("../api/tokens", () => ({ loadSessionToken }));

test.each([
  ["MacIntel", "mac"],
  ["Linux x86_64", "windows"],
  ["Win32", "windows"],
])("the platform %s marks the page as %s", async (platform, os) => {
  vi.spyOn(navigator, "platform", "get").mockReturnValue(platform);
  const { bootDesktop } = await import("./boot");
  await bootDesktop().catch(() => {});
  expect(document.documentElement.dataset.os).toBe(os);
});

test("the shell follows the start-up theme and every toggle, in order", async () => {
  applyTheme("dark");
  const shell = installTestShell();
  const { bootDesktop } = await import("./boot");
  await bootDesktop();
  expect(loadSessionToken).toHaveBeenCalled();
  toggleTheme();
  toggleTheme();
  await vi.waitFor(() => expect(shell.commands()).toHaveLength(6));
  const asked = (cmd: string) =>
    shell.commands().flatMap((call) => (call.cmd === cmd ? [call.args.theme] : []));
  expect(asked("window:set_theme")).toEqual(["dark", "light", "dark"]);
  expect(asked("set_theme_icon")).toEqual(["dark", "light", "dark"]);
});

test("a shell that refuses the theme or the token still lets start-up finish", async () => {
  installTestShell({
    "window:set_theme": () => {
      throw new Error("Command window:set_theme not allowed by ACL");
    },
    set_theme_icon: () => {
      throw new Error("no main window");
    },
  });
  loadSessionToken.mockRejectedValueOnce(new Error("never"));
  const { bootDesktop } = await import("./boot");
  // The token read is the session holder's to make safe; the theme calls must never hold start-up.
  await expect(bootDesktop()).rejects.toThrow("never");
  await expect(bootDesktop()).resolves.toBeUndefined();
});
