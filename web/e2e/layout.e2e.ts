import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { collectErrors } from "./browser";
import { fakeShell } from "./fakeShell";
import { openedFully } from "./panels";
import { appOrigin, standInOrigin } from "./ports";
import { signInAs, withBrowserPage } from "./session";
import { failNext, standInHook as hook } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(() => {
  page = session.page();
});

const sidebar = () => page.getByRole("navigation", { name: "Main navigation" });
const bell = (unread: number) =>
  page.getByRole("button", { name: `Notifications, ${unread} unread` });

test("an owner reaches the layout and every place of the sidebar", async () => {
  const errors = collectErrors(page);
  await signInAs(page, "owner@talvik.test");
  await page.getByRole("button", { name: "Hill household" }).waitFor();
  const places = [
    ["Accounts", "/accounts"],
    ["Transactions", "/transactions"],
    ["Recurring", "/recurring"],
    ["Budgets", "/budgets"],
    ["Savings", "/savings"],
    ["Debts", "/debts"],
    ["Rules", "/rules"],
    ["Reports", "/reports"],
    ["Dashboard", "/"],
  ] as const;
  for (const [label, path] of places) {
    const link = sidebar().getByRole("link", { name: label });
    await link.click();
    await page.waitForURL(`${appOrigin}${path}`);
    // The route renders after the address changes; a busy page may take a moment.
    await expect.poll(() => link.getAttribute("aria-current"), { message: label }).toBe("page");
  }
  await page.getByRole("link", { name: "Settings" }).click();
  await page.getByRole("heading", { name: "Settings" }).waitFor();
  expect(await page.getByRole("navigation", { name: "Settings" }).isVisible()).toBe(true);
  expect(errors.filter((e) => !e.includes("net::ERR_FAILED"))).toEqual([]);
});

test("a pushed notification is counted, shown, and opening it lowers the count", async () => {
  await signInAs(page, "owner@talvik.test");
  await bell(2).waitFor();
  await hook("notify", { email: "owner@talvik.test", title: "Chase needs you to sign in again" });
  await bell(3).click();
  const panel = page.getByRole("dialog", { name: "Notifications" });
  await openedFully(panel);
  await panel.getByRole("button", { name: /Chase needs you to sign in again/ }).click();
  await bell(2).waitFor();
  // The release notes open in the side panel; the count drops once, and focus returns to the bell.
  await bell(2).click();
  await openedFully(panel);
  await panel.getByRole("button", { name: /Talvik 1\.4 is here/ }).click();
  const detail = page.getByRole("dialog", { name: "Talvik 1.4 is here" });
  await detail.getByRole("heading", { name: "What's new" }).waitFor();
  await page.keyboard.press("Escape");
  await detail.waitFor({ state: "detached" });
  await bell(1).waitFor();
  expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe(
    "Notifications, 1 unread",
  );
});

test("a viewer sees the banner and dead write controls, while settings stay writable", async () => {
  await signInAs(page, "viewer@talvik.test");
  await page.getByText("You have view-only access to this household.").waitFor();
  // No page of the application is built yet, so the test puts a page's controls into the guard.
  await page.evaluate(() => {
    const guarded = document.querySelector("main .read-only");
    guarded?.insertAdjacentHTML(
      "beforeend",
      `<button class="bg-accent">Save budget</button>
       <div data-writes><button id="dismiss">Dismiss flag</button></div>`,
    );
    document.getElementById("dismiss")?.addEventListener("click", () => {
      document.body.dataset.dismissed = "yes";
    });
  });
  expect(await page.getByRole("button", { name: "Save budget" }).isDisabled()).toBe(true);
  // inert: neither focusable nor reached by a real pointer press
  const dismiss = page.locator("#dismiss");
  await dismiss.evaluate((element) => {
    if (element instanceof HTMLElement) element.focus();
  });
  expect(await dismiss.evaluate((element) => document.activeElement === element)).toBe(false);
  const box = await dismiss.boundingBox();
  if (!box) throw new Error("the dismiss button is not laid out");
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  expect(await page.evaluate(() => document.body.dataset.dismissed ?? "no")).toBe("no");

  await page.getByRole("link", { name: "Settings" }).click();
  await page.getByRole("heading", { name: "Settings" }).waitFor();
  await page.evaluate(() => {
    document
      .querySelector("[data-writable]")
      ?.insertAdjacentHTML("beforeend", '<button class="bg-accent">Save profile</button>');
  });
  const save = page.getByRole("button", { name: "Save profile" });
  await save.click({ timeout: 2000 });
  expect(await save.isEnabled()).toBe(true);
});

test("a user without a household sees only the notice, and can sign out", async () => {
  await hook("household/leave", { email: "editor@talvik.test" });
  await signInAs(page, "editor@talvik.test");
  await page.getByRole("heading", { name: "This account is not in a household" }).waitFor();
  expect(await sidebar().count()).toBe(0);
  expect(await page.locator("header").count()).toBe(0);
  await page.getByRole("button", { name: "Sign out" }).click();
  await page.waitForURL(`${appOrigin}/login`);
});

test.each([
  ["answers with a failure", () => failNext("/api/auth/sign-out")],
  ["cannot be reached", () => page.route(`${standInOrigin}/api/**`, (route) => route.abort())],
])(
  "sign-out returns to sign-in and forgets the token when the service %s",
  async (_label, breakService) => {
    await page.addInitScript(fakeShell);
    await signInAs(page, "owner@talvik.test");
    expect(await page.evaluate(() => sessionStorage.getItem("shell-token"))).not.toBeNull();
    await breakService();
    await page.getByRole("button", { name: "Account menu" }).click();
    await page.getByRole("menuitem", { name: "Sign out" }).click();
    await page.waitForURL(`${appOrigin}/login`);
    expect(await page.evaluate(() => sessionStorage.getItem("shell-token"))).toBeNull();
    await page.unrouteAll();
    await page.goto(`${appOrigin}/budgets`);
    await page.waitForURL(`${appOrigin}/login`);
  },
);

test("after a sign-out through an outage, Back does not bring the signed-in layout back", async () => {
  await signInAs(page, "owner@talvik.test");
  await page.getByRole("link", { name: "Budgets" }).click();
  await page.waitForURL(`${appOrigin}/budgets`);
  await page.route(`${standInOrigin}/api/**`, (route) => route.abort());
  await page.getByRole("button", { name: "Account menu" }).click();
  await page.getByRole("menuitem", { name: "Sign out" }).click();
  await page.waitForURL(`${appOrigin}/login`);
  await page.goBack();
  await page.waitForURL(`${appOrigin}/login`);
  await page.getByRole("button", { name: "Sign in" }).waitFor();
  expect(await page.getByRole("button", { name: "Account menu" }).count()).toBe(0);
});

test("the application menu navigates inside the page, reloads it, and toggles the theme", async () => {
  await page.addInitScript(fakeShell);
  await signInAs(page, "owner@talvik.test");
  await page.waitForFunction(() =>
    Reflect.get(window, "__shellCalls").some(
      (call: { cmd: string; args: { event?: string } }) =>
        call.cmd === "event:listen" && call.args.event === "menu",
    ),
  );
  const dispatch = (payload: unknown) =>
    page.evaluate((p) => window.__talvikDispatch?.({ event: "menu", payload: p }), payload);

  await page.evaluate(() => Reflect.set(window, "__sameDocument", true));
  await dispatch({ action: "navigate", to: "/budgets" });
  await page.waitForURL(`${appOrigin}/budgets`);
  expect(await page.evaluate(() => Reflect.get(window, "__sameDocument"))).toBe(true);

  const theme = () => page.evaluate(() => document.documentElement.dataset.theme);
  const before = await theme();
  await dispatch({ action: "toggle-theme" });
  expect(await theme()).not.toBe(before);

  await dispatch({ action: "reload" });
  await page.waitForFunction(() => Reflect.get(window, "__sameDocument") === undefined);
  await sidebar().waitFor();
  expect(page.url()).toBe(`${appOrigin}/budgets`);
});

test("staff acting as a user see the banner, and Stop brings back their own session", async () => {
  const response = await fetch(`${standInOrigin}/__test/impersonate`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ staff: "staff@talvik.test", user: "owner@talvik.test" }),
  });
  const { token } = (await response.json()) as { token: string };
  await page.addInitScript(fakeShell);
  // Only on the first load: as the credential store would, later loads keep what the page stored.
  await page.addInitScript((value) => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "yes");
    sessionStorage.setItem("shell-token", value);
  }, token);
  await page.goto(`${appOrigin}/`);
  await page.getByText("Viewing as owner@talvik.test · read-only").waitFor();
  await page.getByRole("button", { name: "Stop" }).click();
  await page.waitForURL(`${appOrigin}/admin/users?id=u-owner`);
  const stored = await page.evaluate(() => sessionStorage.getItem("shell-token"));
  expect(stored).not.toBeNull();
  expect(stored).not.toBe(token);
});
