// The shell's test build (its own engine, WebKitGTK) driven through WebKitWebDriver: one shell
// per file, and for each test a reset stand-in, no stored session and a fresh sign-in page. The
// page is reached by what a person reads (roles, names, labels), found in the page itself.
import { type ChildProcess, spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { Button, Capabilities, Origin, WebDriver, type WebElement } from "selenium-webdriver";
import { Executor, HttpClient } from "selenium-webdriver/http";
import { afterAll, beforeAll, beforeEach } from "vitest";
import { resetStandIn } from "../e2e/standIn";
import { patience } from "../src/test/patience";
import { seedPassword } from "../stand-in/seed.mjs";

/** What a person reads on a control: its role and name (a string is the whole name). */
export type Target = {
  role: keyof typeof roles;
  /** In place of the role, where the page marks a place for its tour and nothing else. */
  css?: string;
  name?: string | RegExp;
  /** A part of its text, where the name alone is not enough. */
  hasText?: string;
  /** Looked for inside the first match of this one. */
  within?: Target;
};

/** A point in the window, in CSS pixels. */
export type Spot = { x: number; y: number };

const roles = {
  button: "button, [role=button]",
  menuitem: "[role=menuitem]",
  link: "a[href], [role=link]",
  dialog: "[role=dialog], [role=alertdialog], dialog[open]",
  textbox: "input:not([type=checkbox]):not([type=radio]), textarea",
  combobox: "[role=combobox]",
  listbox: "[role=listbox]",
  region: "section[aria-label], section[aria-labelledby], [role=region]",
  navigation: "nav, [role=navigation]",
  main: "main",
  row: "[data-testid=transaction-row]",
} as const;

type WireTarget = Omit<Target, "name" | "within"> & {
  name?: string | { re: string; flags: string };
  within?: WireTarget;
};

function wire(target: Target): WireTarget {
  const { name, within, ...rest } = target;
  return {
    ...rest,
    ...(name === undefined
      ? {}
      : { name: typeof name === "string" ? name : { re: name.source, flags: name.flags } }),
    ...(within ? { within: wire(within) } : {}),
  };
}

// The page's side of finding: every visible element of the role whose accessible name matches.
const finder = `
const roles = ${JSON.stringify(roles)};
const norm = (text) => (text || "").replace(/\\s+/g, " ").trim();
const nameOf = (el) => {
  const label = el.getAttribute("aria-label");
  if (label) return norm(label);
  const by = el.getAttribute("aria-labelledby");
  if (by) return norm(by.split(/\\s+/).map((id) => document.getElementById(id)?.textContent ?? "").join(" "));
  if (el.labels && el.labels.length > 0) return norm(el.labels[0].textContent);
  return norm(el.textContent);
};
const named = (el, name) =>
  name == null || (typeof name === "string" ? nameOf(el) === name : new RegExp(name.re, name.flags).test(nameOf(el)));
const findAll = (t) => {
  const roots = t.within ? findAll(t.within).slice(0, 1) : [document];
  const found = [];
  for (const root of roots)
    for (const el of root.querySelectorAll(t.css || roles[t.role]))
      if (el.getClientRects().length > 0 && named(el, t.name) && (!t.hasText || norm(el.textContent).includes(t.hasText)))
        found.push(el);
  return found;
};
`;

let driver: WebDriver | undefined;
let webDriverProcess: ChildProcess | undefined;

/** The current file's shell. */
export function shell(): WebDriver {
  if (!driver) throw new Error("no shell outside a test file's hooks");
  return driver;
}

function required(name: string): string {
  const value = process.env[name];
  if (!value)
    throw new Error(`${name} is not set: the lane runs from CTest (desktop/tests/engine)`);
  return value;
}

async function freePort(): Promise<number> {
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  await new Promise((resolve) => server.close(resolve));
  if (address === null || typeof address === "string") throw new Error("no free port");
  return address.port;
}

/** Waits until `check` answers something other than false, null or undefined; answers that. */
export async function until<T>(
  what: string,
  check: () => Promise<T | false | null | undefined>,
  ms = 10_000,
): Promise<T> {
  const deadline = Date.now() + patience(ms);
  let last: unknown;
  for (;;) {
    try {
      const answer = await check();
      if (answer !== false && answer !== null && answer !== undefined) return answer;
      last = answer;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline)
      throw new Error(`waited in vain for ${what} (last: ${String(last)})`);
    await sleep(50);
  }
}

/**
 * The desktop's double-click time, in the session's own settings (session.sh gives every run
 * fresh XDG folders): shorter than GTK's 400 ms, as a person may set it, so both kinds of second
 * press fall well clear of it and of the 500 ms of a pair, whatever the machine's load adds to
 * the driver's timing.
 */
export const doubleClickMs = 260;

function desktopSettings(): void {
  const config = required("XDG_CONFIG_HOME");
  if (process.env.TALVIK_IN_SESSION !== "1")
    throw new Error("the lane runs inside session.sh, which gives it a desktop of its own");
  mkdirSync(join(config, "gtk-3.0"), { recursive: true });
  writeFileSync(
    join(config, "gtk-3.0", "settings.ini"),
    `[Settings]\ngtk-double-click-time=${doubleClickMs}\n`,
  );
}

async function openSession(): Promise<WebDriver> {
  const binary = required("TALVIK_ENGINE_SHELL");
  desktopSettings();
  const port = await freePort();
  const child = spawn(required("TALVIK_WEBDRIVER"), [`--port=${port}`], {
    stdio: ["ignore", "ignore", "inherit"],
  });
  webDriverProcess = child;
  const url = `http://127.0.0.1:${port}`;
  await until(
    "WebKitWebDriver to listen",
    async () => {
      if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended (${child.exitCode})`);
      return (await fetch(`${url}/status`)).ok;
    },
    60_000,
  );
  const capabilities = new Capabilities();
  capabilities.set("webkitgtk:browserOptions", { binary, args: [] });
  const session = WebDriver.createSession(new Executor(new HttpClient(url)), capabilities);
  await session.getSession();
  await session
    .manage()
    .setTimeouts({ script: patience(30_000), pageLoad: patience(60_000), implicit: 0 });
  return session;
}

/** Calls a command of the shell as the page does. */
async function shellCall(cmd: string, args: object = {}): Promise<unknown> {
  return shell().executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const call = { cmd: arguments[0], args: arguments[1], key: window.__TALVIK_IPC__?.key };
     window.webkit.messageHandlers.talvik.postMessage(call).then((v) => done({ ok: v ?? null }), (e) => done({ error: e.message }));`,
    cmd,
    args,
  );
}

/**
 * Registers the shell and the per-test hooks of the calling file: each test starts on the
 * sign-in page at the shell's usual window size, with a reset stand-in and nothing stored.
 */
export function withShell(): void {
  beforeAll(async () => {
    driver = await openSession();
  }, patience(120_000));
  afterAll(async () => {
    await driver?.quit().catch(() => undefined);
    driver = undefined;
    webDriverProcess?.kill("SIGTERM");
  });
  beforeEach(async () => {
    await resetStandIn();
    await until("the page's start-up", () =>
      shell().executeScript<boolean>(
        "return document.readyState === 'complete' && !!window.__TALVIK_IPC__",
      ),
    );
    const cleared = await shellCall("clear_session_token");
    if (JSON.stringify(cleared) !== '{"ok":null}')
      throw new Error(`the stored session stays: ${JSON.stringify(cleared)}`);
    await shell().executeScript("localStorage.clear(); sessionStorage.clear();");
    await setViewport(1280, 800);
    await shell().get("talvik://localhost/login");
    await visible({ role: "button", name: "Sign in" });
  });
}

/** Sizes the window so its page is `width` × `height`, as the browser suite sizes its viewport. */
export async function setViewport(width: number, height: number): Promise<void> {
  const window = shell().manage().window();
  for (let attempt = 0; attempt < 3; attempt += 1) {
    const [inner, rect] = await Promise.all([
      shell().executeScript<[number, number]>("return [innerWidth, innerHeight]"),
      window.getRect(),
    ]);
    if (inner[0] === width && inner[1] === height) return;
    const wanted = {
      width: rect.width + width - inner[0],
      height: rect.height + height - inner[1],
    };
    await window.setRect(wanted);
    await until(`the window at ${wanted.width} × ${wanted.height}`, async () => {
      const now = await window.getRect();
      return now.width === wanted.width && now.height === wanted.height;
    });
  }
  const inner = await shell().executeScript<[number, number]>("return [innerWidth, innerHeight]");
  throw new Error(`the page is ${inner.join(" × ")}, not ${width} × ${height}`);
}

/** How many visible elements match now. */
export async function count(target: Target): Promise<number> {
  return shell().executeScript<number>(
    `${finder} return findAll(arguments[0]).length;`,
    wire(target),
  );
}

/** The first match, once there is one. */
export async function visible(target: Target, ms?: number): Promise<WebElement> {
  return until(
    `${describe(target)} to show`,
    () =>
      shell().executeScript<WebElement | null>(
        `${finder} return findAll(arguments[0])[0] ?? null;`,
        wire(target),
      ),
    ms,
  );
}

export async function gone(target: Target): Promise<void> {
  await until(`${describe(target)} to go`, async () => (await count(target)) === 0);
}

function describe(target: Target): string {
  const own = `${target.role} ${String(target.name ?? "")}`.trim();
  return target.within ? `${own} in ${describe(target.within)}` : own;
}

/** A click by the driver once the target stands still, for the steps before a case's presses. */
export async function click(target: Target): Promise<void> {
  await aimAt(target);
  await (await visible(target)).click();
}

export async function fill(target: Target, text: string): Promise<void> {
  const field = await visible(target);
  await field.clear();
  await field.sendKeys(text);
}

/** Resolves once the page has drawn two more frames. */
export async function drawn(): Promise<void> {
  await shell().executeAsyncScript(
    "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));",
  );
}

/**
 * The window point a person would aim at on `target` (its centre, or `position` from its
 * top-left corner), once it is in the window and stands still: the same box over two frames and nothing on the page
 * still moving.
 */
export async function aimAt(target: Target, position?: Spot): Promise<Spot> {
  await visible(target);
  // Brought into the window first where it lies outside, as the browser suite's driver does.
  await shell().executeScript(
    `${finder}
     const el = findAll(arguments[0])[0];
     const box = el.getBoundingClientRect();
     if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth)
       el.scrollIntoView({ block: "center", inline: "center" });`,
    wire(target),
  );
  return until(`${describe(target)} to stand still`, () =>
    shell().executeAsyncScript<Spot | null>(
      `${finder}
       const [target, position, done] = arguments;
       const box = () => { const el = findAll(target)[0]; return el ? el.getBoundingClientRect().toJSON() : null; };
       const moving = () => document.getAnimations().some((a) => a.playState === "running" &&
         a.effect?.getComputedTiming().iterations !== Infinity);
       const before = box();
       requestAnimationFrame(() => requestAnimationFrame(() => {
         const after = box();
         if (!before || !after || moving() || JSON.stringify(before) !== JSON.stringify(after)) return done(null);
         done({ x: after.x + (position ? position.x : after.width / 2), y: after.y + (position ? position.y : after.height / 2) });
       }));`,
      wire(target),
      position ?? null,
    ),
  );
}

export const heldMs = 90;

/**
 * How WebKitGTK counts a second press at the same spot: within the desktop's double-click time
 * (`doubleClickMs`, pointer down to pointer down) as a double-click's second click, later as a
 * click of its own. The driver delivers a second press some 50 ms after hold and gap (about
 * 135 and 375 ms down to down for these), and a busy machine has been seen to add 70 ms more:
 * both gaps stay over 100 ms clear of the double-click time, and the single one of the 500 ms
 * within which a second press makes a pair.
 */
export const gaps = { double: 40, single: 280 } as const;
export type SecondPress = keyof typeof gaps;

/**
 * A held press at `spot`, and when `second` is given a second one there after that gap, in one
 * run of pointer actions: whatever moved under the pointer meanwhile takes the press. Checks
 * that the engine counted the second press as meant, so a case never passes on other presses.
 */
export async function pressAt(spot: Spot, second?: SecondPress): Promise<void> {
  await shell().executeScript(`
    window.__presses = [];
    if (!window.__pressesHeard) {
      window.__pressesHeard = true;
      addEventListener("pointerdown", (e) => window.__presses.push([e.detail, e.timeStamp]), true);
    }`);
  const actions = shell().actions({ async: true });
  // Pauses of the pointer alone: a pause of every device holds the release back by the next one.
  const pointer = actions.mouse();
  actions
    .move({ x: Math.round(spot.x), y: Math.round(spot.y), origin: Origin.VIEWPORT, duration: 0 })
    .press(Button.LEFT)
    .pause(heldMs, pointer)
    .release(Button.LEFT);
  if (second !== undefined)
    actions
      .pause(gaps[second], pointer)
      .press(Button.LEFT)
      .pause(heldMs, pointer)
      .release(Button.LEFT);
  await actions.perform();
  if (second === undefined) return;
  const presses = await shell().executeScript<[number, number][]>("return window.__presses");
  const [first, next] = presses;
  const apart = first && next ? Math.round(next[1] - first[1]) : Number.NaN;
  const counted = next?.[0] === 2 ? "double" : "single";
  if (presses.length !== 2 || counted !== second || !(apart < 500))
    throw new Error(
      `the presses were not a ${second} pair: ${JSON.stringify(presses)} (${apart} ms apart)`,
    );
}

/** Two held presses on `target` at one spot, the second counted by the engine as `second`. */
export async function pressTwice(
  target: Target,
  second: SecondPress,
  position?: Spot,
): Promise<Spot> {
  const spot = await aimAt(target, position);
  await pressAt(spot, second);
  return spot;
}

/** Signs in through the sign-in page as a seeded member and waits for the dashboard. */
export async function signInAs(email: string): Promise<void> {
  await fill({ role: "textbox", name: "Email address" }, email);
  await fill({ role: "textbox", name: "Password" }, seedPassword);
  await click({ role: "button", name: "Sign in" });
  await until("the dashboard", async () => {
    const path = await shell().executeScript<string>("return location.pathname");
    return path === "/" && (await count({ role: "navigation", name: "Main navigation" })) > 0;
  });
}

export async function openFromSidebar(place: string): Promise<void> {
  await click({
    role: "link",
    name: place,
    within: { role: "navigation", name: "Main navigation" },
  });
}

/**
 * Records the page's service calls from now on: `calls()` answers each as "METHOD /path" with
 * whether its answer has arrived.
 */
export async function recordCalls(): Promise<() => Promise<{ call: string; done: boolean }[]>> {
  await shell().executeScript(`
    const calls = (window.__calls = []);
    const original = window.fetch;
    window.fetch = (input, init) => {
      const request = new Request(input, init);
      const entry = { call: request.method + " " + new URL(request.url).pathname, done: false };
      calls.push(entry);
      return original(input, init).finally(() => { entry.done = true; });
    };`);
  return () => shell().executeScript("return window.__calls");
}
