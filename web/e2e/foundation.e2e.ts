import { readdirSync, readFileSync } from "node:fs";
import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { buildRelease } from "../tooling/release.ts";
import { collectErrors } from "./browser";
import { appOrigin } from "./ports";
import { signInAs, withBrowserPage } from "./session";

const session = withBrowserPage();
let page: Page;
let errors: string[];
beforeEach(() => {
  page = session.page();
  errors = collectErrors(page);
});

const rootData = () =>
  page.evaluate(() => {
    const { platform, os, theme } = document.documentElement.dataset;
    return { platform, os, theme };
  });

test.each(["light", "dark"] as const)(
  "with a %s system the page starts marked for the desktop, without console errors",
  async (scheme) => {
    await page.emulateMedia({ colorScheme: scheme });
    await page.goto(appOrigin);
    await expect(page.title()).resolves.toBe("Talvik");
    await page.waitForFunction(() => document.documentElement.dataset.os !== undefined);
    // Chromium on Linux reports no "Mac" platform, so the page draws its own window buttons.
    await expect(rootData()).resolves.toEqual({
      platform: "desktop",
      os: "windows",
      theme: scheme,
    });
    expect(errors).toEqual([]);
  },
);

test("a stored theme wins over the system's and survives a reload", async () => {
  await page.emulateMedia({ colorScheme: "dark" });
  await page.goto(appOrigin);
  await page.evaluate(() => localStorage.setItem("talvik-theme", "light"));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.os !== undefined);
  await expect(rootData()).resolves.toMatchObject({ theme: "light" });
  expect(errors).toEqual([]);
});

test("the header's theme button toggles the theme, and the choice survives a reload", async () => {
  await page.emulateMedia({ colorScheme: "light" });
  await signInAs(page, "owner@talvik.test");
  await page.getByRole("button", { name: "Switch to dark mode" }).click();
  await page.getByRole("button", { name: "Switch to light mode" }).waitFor();
  await expect(rootData()).resolves.toMatchObject({ theme: "dark" });

  // In a plain browser the session lives in memory only, so the reload lands on sign-in.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.os !== undefined);
  await expect(rootData()).resolves.toMatchObject({ theme: "dark" });
  expect(errors).toEqual([]);
});

test.each(["/login", "/signup", "/verify", "/reset"])(
  "%s renders inside the window frame with its window buttons",
  async (path) => {
    await page.goto(`${appOrigin}${path}`);
    const bar = page.locator('[data-window-drag-region="deep"]').first();
    for (const name of ["Minimize", "Maximize", "Close"]) {
      await bar.getByRole("button", { name, exact: true }).waitFor();
    }
    await expect(page.locator(".standalone").count()).resolves.toBe(1);
    // Without a shell the buttons do nothing, and say nothing.
    await bar.getByRole("button", { name: "Close", exact: true }).click();
    expect(errors).toEqual([]);
  },
);

test("the page holds the main script and preloads the two shared modules it imports at once", async () => {
  // The page as served: once running, the start-up adds preloads of its own for what it
  // loads on demand.
  const served = await (await page.request.get(`${appOrigin}/`)).text();
  await page.goto(appOrigin);
  const head = await page.evaluate((html) => {
    const doc = new DOMParser().parseFromString(html, "text/html");
    return {
      scripts: [...doc.querySelectorAll("script")].map((script) => [
        script.type,
        script.getAttribute("src"),
      ]),
      preloads: [...doc.querySelectorAll('link[rel="modulepreload"]')].map((link) =>
        link.getAttribute("href"),
      ),
    };
  }, served);
  expect(head.scripts).toEqual([["module", expect.stringMatching(/^\/assets\/index-[^/]+\.js$/)]]);
  expect(head.preloads).toEqual([
    expect.stringMatching(/^\/assets\/theme-session-[^/]+\.js$/),
    expect.stringMatching(/^\/assets\/kit-api-[^/]+\.js$/),
  ]);
  // Each file holds what its name says: the theme's storage key with the session token's
  // header, and the kit's toasts.
  const [themeSession, kitApi] = await Promise.all(
    head.preloads.map(async (path) => (await page.request.get(`${appOrigin}${path}`)).text()),
  );
  expect(themeSession).toContain("talvik-theme");
  expect(themeSession).toContain("Bearer ");
  expect(kitApi).toContain("useToast must be used inside ToastProvider");
  expect(errors).toEqual([]);
});

test("every script file of the build names its release, the program's version with its commit", async () => {
  // The build's own question: this project's checkout, whatever git variables the run has.
  const root = `${import.meta.dirname}/../..`;
  const release = buildRelease(root, process.env.VITE_RELEASE);
  const assets = `${import.meta.dirname}/../dist-desktop/assets`;
  const scripts = readdirSync(assets).filter((file) => file.endsWith(".js"));
  expect(scripts.length).toBeGreaterThan(1);
  const unstamped = scripts.filter(
    (file) =>
      !readFileSync(`${assets}/${file}`, "utf8").includes(
        `globalThis.SENTRY_RELEASE={id:${JSON.stringify(release)}};`,
      ),
  );
  expect(unstamped).toEqual([]);
  // Where the error-reporting library looks for it once the page runs.
  await page.goto(`${appOrigin}/login`);
  await expect(page.evaluate(() => Reflect.get(window, "SENTRY_RELEASE")?.id)).resolves.toBe(
    release,
  );
  expect(errors).toEqual([]);
});

test("the sign-in page's file is fetched first, the error-reporting library after it", async () => {
  const scripts: string[] = [];
  page.on("request", (request) => {
    const file = /\/assets\/(SignInPage|startSentry)-[^/]+\.js$/.exec(request.url())?.[1];
    if (file && !scripts.includes(file)) scripts.push(file);
  });
  await page.goto(`${appOrigin}/login`);
  await page.getByRole("heading", { name: "Welcome back" }).waitFor();
  await expect.poll(() => scripts).toEqual(["SignInPage", "startSentry"]);
  expect(errors).toEqual([]);
});

// A stand-in for the shell's end of the command channel, injected before the page's scripts.
function fakeShell() {
  const calls: { key: string; cmd: string; args: Record<string, unknown> }[] = [];
  Object.assign(window, {
    __shellCalls: calls,
    __TALVIK_IPC__: Object.freeze({ key: "k".repeat(64) }),
    webkit: {
      messageHandlers: {
        talvik: {
          postMessage: async (message: (typeof calls)[number]) => {
            calls.push(message);
            if (message.cmd === "event:listen") return calls.length;
            if (message.cmd === "install_update") throw new Error("no update is ready");
            return null;
          },
        },
      },
    },
  });
}

const shellCalls = () =>
  page.evaluate(() =>
    Reflect.get(window, "__shellCalls").map((call: { cmd: string; args: unknown }) => [
      call.cmd,
      call.args,
    ]),
  );

test("with a shell the page links its theme, restores the token, and drives the window", async () => {
  await page.addInitScript(fakeShell);
  await page.emulateMedia({ colorScheme: "dark" });
  await page.goto(`${appOrigin}/login`);
  const bar = page.locator('[data-window-drag-region="deep"]').first();
  await bar.getByRole("button", { name: "Minimize", exact: true }).click();
  await bar.click({ position: { x: 20, y: 10 } });
  await expect.poll(shellCalls).toEqual(
    expect.arrayContaining([
      ["window:set_theme", { theme: "dark" }],
      ["set_theme_icon", { theme: "dark" }],
      ["read_session_token", {}],
      ["event:listen", { event: "update-ready" }],
      ["pending_update", {}],
      ["window:minimize", {}],
      ["window:start_dragging", {}],
    ]),
  );
  const keys = await page.evaluate(() =>
    Reflect.get(window, "__shellCalls").every(
      (call: { key: string }) => call.key === "k".repeat(64),
    ),
  );
  expect(keys).toBe(true);

  await page.evaluate(() =>
    window.__talvikDispatch?.({ event: "update-ready", payload: { version: "9.9.9" } }),
  );
  await page.getByText("Talvik 9.9.9 is ready.").waitFor();
  await page.getByRole("button", { name: "Restart to update" }).click();
  await page.getByText("Couldn't install Talvik 9.9.9: no update is ready").waitFor();
  expect(errors).toEqual([]);
});
