import type { Locator, Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { collectErrors } from "./browser";
import { fakeShell } from "./fakeShell";
import { openedFully } from "./panels";
import { aimAt, pressTwice, secondPresses } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { asMember, failNext, standInHook } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(() => {
  page = session.page();
});

async function openAccounts(email = "owner@talvik.test"): Promise<void> {
  await signInAs(page, email);
  await openFromSidebar(page, "Accounts");
  await page.getByText("Net Worth").waitFor();
  await card("Chase").waitFor();
}

const card = (name: string): Locator => page.getByRole("region", { name, exact: true });
const addAccount = () => page.locator('[data-tour="add-account"] button[aria-haspopup="menu"]');

/** Resolves once the page asked the shell to open the bank-link window; gives its address. */
async function linkWindowOpened(): Promise<string> {
  const handle = await page.waitForFunction(() =>
    Reflect.get(window, "__shellCalls").find(
      (call: { cmd: string }) => call.cmd === "open_link_window",
    ),
  );
  const call = (await handle.jsonValue()) as { args: { url: string } };
  return call.args.url;
}

async function shellEvent(event: string): Promise<void> {
  await page.evaluate((name) => window.__talvikDispatch?.({ event: name, payload: null }), event);
}

test("net worth, the connections in each state and an account without a value", async () => {
  const errors = collectErrors(page);
  await openAccounts();
  const split = await page.getByText(/ assets · /).textContent();
  const [assets, debts] = (split?.match(/-?\$[\d,]+\.\d{2}/g) ?? []).map((text) =>
    Number(text.replace(/[$,]/g, "")),
  );
  const netText = await page
    .getByText("Net Worth")
    .locator("xpath=following-sibling::p[1]")
    .textContent();
  const net = Number(netText?.replace(/[$,]/g, ""));
  expect(debts).toBeLessThan(0);
  expect(net).toBeCloseTo((assets ?? 0) + (debts ?? 0), 2);
  await page.getByText("Across 18 accounts · 6 institutions").waitFor();

  const states = [
    ["Chase", "Active", "Sync Now"],
    ["American Express", "Expires in 5 days", "Reconnect"],
    ["Wells Fargo", "Reconnect required", "Reconnect"],
    ["Fidelity", "New accounts available", "Add accounts"],
    ["Capital One", "Revoked", "Sync Now"],
    ["Ally Bank", "Expires soon", "Reconnect"],
  ] as const;
  for (const [name, status, button] of states) {
    await card(name).getByText(status, { exact: true }).waitFor();
    await card(name).getByRole("button", { name: button, exact: true }).waitFor();
  }
  await card("Fidelity").getByText("No value recorded").waitFor();
  // "Collapse all" is drawn like the header's other controls, not as a bare link.
  const look = (locator: Locator) =>
    locator.evaluate((element) => {
      const style = getComputedStyle(element);
      return [style.fontSize, style.textDecorationLine];
    });
  expect(await look(page.getByRole("button", { name: "Collapse all" }))).toEqual(
    await look(page.getByRole("button", { name: "Sync All" })),
  );
  expect(errors).toEqual([]);
});

test("Sync All over three connections with one failing says so after reloading", async () => {
  const api = await asMember("owner@talvik.test");
  for (const id of ["item-wells", "item-capitalone", "item-ally"]) {
    expect((await api(`/api/plaid/items/${id}`, "DELETE")).status).toBe(204);
  }
  await openAccounts();
  await failNext("/api/plaid/items/item-chase%2F01/sync");
  await page.getByRole("button", { name: "Sync All" }).click();
  await page.getByText("Couldn't complete that").waitFor();
  await page.getByText("1 of 3 institutions couldn't sync").waitFor();
});

test("a new bank linked in the link window shows up with its card", async () => {
  await page.addInitScript(fakeShell);
  await openAccounts();
  await addAccount().click();
  const sessionAsked = page.waitForRequest((request) =>
    request.url().includes("/api/plaid/link-sessions/link-sandbox%2F"),
  );
  await page.getByRole("menuitem", { name: /Connect with Plaid/ }).click();
  const address = await linkWindowOpened();
  expect(new URL(address).pathname).toBe("/__bank/link");
  await sessionAsked;
  await page.getByText("Plaid is open in a separate window.", { exact: false }).waitFor();

  // The shell reports the finish and then closes its window; the service decides.
  await shellEvent("plaid-link-complete");
  await shellEvent("plaid-link-closed");
  await standInHook("plaid/link-session", { status: "linked" });
  await page.getByText("Bank linked").waitFor();
  await card("Harbor Credit Union").waitFor();
  await page.getByText("Across 19 accounts · 7 institutions").waitFor();
});

test("Reconnect repairs the connection and syncs it; Sync All and a new link stay at hand meanwhile", async () => {
  await page.addInitScript(fakeShell);
  await openAccounts();
  await card("Wells Fargo").getByRole("button", { name: "Reconnect", exact: true }).click();
  await linkWindowOpened();
  await card("Wells Fargo").getByRole("button", { name: "Reconnecting…" }).waitFor();
  await page.getByText("Plaid is open in a separate window.", { exact: false }).waitFor();
  // The relink waiting in the browser holds the connection cards only.
  expect(await card("Chase").getByRole("button", { name: "Sync Now" }).isDisabled()).toBe(true);
  expect(await page.getByRole("button", { name: "Sync All" }).isEnabled()).toBe(true);
  await addAccount().click();
  const connect = page.getByRole("menuitem", { name: /Connect with Plaid/ });
  await expect.poll(() => connect.isEnabled()).toBe(true);
  await page.keyboard.press("Escape");
  await standInHook("plaid/link-session", { status: "linked" });
  await page.getByText("Sync complete").waitFor();
  await card("Wells Fargo").getByText("Active", { exact: true }).waitFor();
});

test("a property made in the wizard is secured by a ticked bank mortgage", async () => {
  await openAccounts();
  await addAccount().click();
  await page.getByRole("menuitem", { name: /Add manually/ }).click();
  const wizard = page.getByRole("dialog", { name: "New account" });
  await wizard.getByRole("button", { name: "Property" }).click();
  await wizard.locator('[data-demo="manual-next"]').click();
  await wizard.getByText("Step 2 of 3").waitFor();
  await wizard.getByLabel("Name").fill("Lake cabin");
  await wizard.getByLabel("Current value").fill("350000");
  await wizard.getByLabel("City").fill("Bend");
  await wizard.getByRole("button", { name: "Next" }).click();
  await wizard.getByRole("button", { name: "Something secures it" }).click();
  const mortgage = wizard.getByRole("checkbox", { name: /Home Mortgage/ });
  await wizard.getByText("Wells Fargo · already secured by Maple Street home").waitFor();
  await mortgage.check();
  await wizard.getByRole("button", { name: "Add account" }).click();
  await page.getByText("Account added").waitFor();
  expect(await wizard.count()).toBe(0);
  const property = card("Property");
  await property.getByRole("button", { name: /^Lake cabin/ }).waitFor();
  await property.getByText("Bend").waitFor();
  // The mortgage moved: it now secures the cabin alone.
  expect(await property.getByText("Home Mortgage").count()).toBe(1);
});

test("Escape on a confirmation over the panel closes the confirmation alone", async () => {
  await openAccounts();
  await card("Property")
    .getByRole("button", { name: /^Maple Street home/ })
    .click();
  const panel = page.getByRole("dialog", { name: "Maple Street home" });
  await panel.getByRole("heading", { name: "Value history" }).waitFor();
  await panel.getByRole("button", { name: "Delete Maple Street home" }).click();
  const question = page.getByRole("dialog", { name: "Delete Maple Street home?" });
  await question.waitFor();
  await page.keyboard.press("Escape");
  await question.waitFor({ state: "detached" });
  expect(await panel.isVisible()).toBe(true);
  await page.keyboard.press("Escape");
  await panel.waitFor({ state: "detached" });
});

test("a viewer cannot start a bank link", async () => {
  const tokenAsked: string[] = [];
  page.on("request", (request) => {
    if (request.url().includes("link-token")) tokenAsked.push(request.url());
  });
  await openAccounts("viewer@talvik.test");
  // The view-only guard turns the add button off; the connect choice is off as well.
  expect(await addAccount().isDisabled()).toBe(true);
  await addAccount().evaluate((button: HTMLButtonElement) => {
    button.disabled = false;
    button.click();
  });
  expect(await page.getByRole("menuitem", { name: /Connect with Plaid/ }).isDisabled()).toBe(true);
  expect(tokenAsked).toEqual([]);
});

test("a view-only member's manual cards and panels stay open to them; the guard closes their writes", async () => {
  await openAccounts("viewer@talvik.test");
  const state = (control: Locator) =>
    control.evaluate((element: HTMLButtonElement) => {
      if (element.closest("[inert]")) return element.disabled ? "disabled and inert" : "inert";
      return element.disabled ? "disabled" : "usable";
    });
  // Every control the locator finds, and at least one, is in the given state.
  const allAre = async (locator: Locator, expected: string) => {
    await locator.first().waitFor();
    for (const control of await locator.all()) expect(await state(control)).toBe(expected);
  };
  const adds = page.getByRole("button", {
    name: /^Add (Cash|Property|Vehicles|Crypto|Loans|Other)$/,
  });
  await allAre(adds, "usable");
  expect(await adds.count()).toBe(6);

  await card("Property")
    .getByRole("button", { name: /^Maple Street home/ })
    .click();
  const home = page.getByRole("dialog", { name: "Maple Street home" });
  await allAre(home.getByRole("button", { name: /^(Edit|Delete) / }), "usable");
  await allAre(home.getByRole("button", { name: /^(Edit|Delete) the value from / }), "usable");
  // The kit's primary button is the guard's; the debt link controls are marked as writes.
  await allAre(home.getByRole("button", { name: "Update value" }), "disabled");
  await allAre(home.getByRole("button", { name: /^(Link a debt|Unlink)$/ }), "inert");
  await home.getByRole("button", { name: "Close" }).click();

  await card("Cash")
    .getByRole("button", { name: /^Cash envelope/ })
    .click();
  const cash = page.getByRole("dialog", { name: "Cash envelope" });
  const register = cash.getByRole("region", { name: "Transactions" });
  await allAre(cash.getByRole("button", { name: /^(Edit|Delete) Cash envelope$/ }), "usable");
  await allAre(register.getByRole("button", { name: /^(Edit|Delete) / }), "usable");
  await allAre(cash.getByRole("button", { name: "Add transaction" }), "disabled");
});

/** The spot rounded to whole pixels: a centred dialog may stand on a fraction of one. */
const whole = ({ x, y }: { x: number; y: number }) => ({ x: Math.round(x), y: Math.round(y) });

/** Resolves once the page has drawn two more frames: a press's answer has been drawn by then. */
const drawn = () =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

test.each([
  { width: 1280, height: 800 },
  { width: 900, height: 700 },
])("a card collapsed at the end of the page stays under the pointer at $width px", async (size) => {
  await page.setViewportSize(size);
  await openAccounts();
  const toggle = card("Loans").getByRole("button", { name: /^Loans/ });
  // The cards rise into place one after another; the last one has settled.
  await openedFully(card("Other"));
  const main = page.getByRole("main");
  await main.evaluate((element) => element.scrollTo(0, element.scrollHeight));
  const before = await aimAt(toggle);
  // Collapsed by the first press, opened again by the second; no other account's panel opens.
  await pressTwice(toggle);
  await drawn();
  expect(await page.getByRole("dialog").count()).toBe(0);
  expect(await toggle.getAttribute("aria-expanded")).toBe("true");
  expect(whole(await aimAt(toggle))).toEqual(whole(before));
  // Once the pointer has left it, the page gives back the room of a collapsed card.
  await page.mouse.move(before.x, before.y + 200);
  await toggle.click();
  const height = () => main.evaluate((element) => element.scrollHeight);
  const held = await height();
  await page.mouse.move(before.x + 400, 10);
  await expect.poll(height).toBeLessThan(held);
});

test.each([
  {
    form: "the register's add form",
    open: async (panel: Locator) => panel,
    button: "Add transaction",
    message: "Give the transaction a name.",
  },
  {
    form: "a register row's editor",
    open: async (panel: Locator) => {
      await panel.getByRole("button", { name: "Edit Babysitter" }).first().click();
      const editor = panel.getByRole("listitem").filter({ has: page.getByLabel("Name") });
      await editor.getByLabel("Name").fill("");
      return editor;
    },
    button: "Save",
    message: "Give the transaction a name.",
  },
  {
    form: "the account's own edit form",
    open: async (panel: Locator) => {
      await panel.getByRole("button", { name: "Edit Cash envelope" }).click();
      const header = panel.locator("header");
      await header.getByLabel("Name").fill("");
      return header;
    },
    button: "Save",
    message: "Give the account a name.",
  },
])("a failed check in $form leaves its button under the pointer", async (form) => {
  await page.setViewportSize({ width: 900, height: 700 });
  await openAccounts();
  await card("Cash")
    .getByRole("button", { name: /^Cash envelope/ })
    .click();
  const panel = page.getByRole("dialog", { name: "Cash envelope" });
  await panel.getByRole("button", { name: "Edit Babysitter" }).first().waitFor();
  const button = (await form.open(panel)).getByRole("button", { name: form.button, exact: true });
  const before = await aimAt(button);
  await pressTwice(button);
  await panel.getByText(form.message).waitFor();
  await drawn();
  expect(whole(await aimAt(button))).toEqual(whole(before));
});

const wizard = () => page.getByRole("dialog", { name: "New account" });

/** The wizard for a property named and valued, on its last step. */
async function propertyOwedStep(): Promise<Locator> {
  await card("Property").getByRole("button", { name: "Add Property" }).click();
  await wizard().getByLabel("Name").fill("Lake cabin");
  await wizard().getByLabel("Current value").fill("350000");
  await wizard().getByRole("button", { name: "Next" }).click();
  await wizard().getByText("Step 3 of 3").waitFor();
  return wizard().getByRole("button", { name: "Something secures it" });
}

test.each([
  {
    press: "Something secures it",
    open: propertyOwedStep,
    shown: () => wizard().getByRole("checkbox", { name: /Home Mortgage/ }),
  },
  {
    press: "Add account without a name",
    open: async () => {
      await card("Cash").getByRole("button", { name: "Add Cash" }).click();
      return wizard().getByRole("button", { name: "Add account" });
    },
    shown: () => wizard().getByText("Give the account a name."),
  },
  {
    press: "a value's pencil",
    open: async () => {
      await card("Vehicles")
        .getByRole("button", { name: /^Family car/ })
        .click();
      const panel = page.getByRole("dialog", { name: "Family car" });
      const pencil = panel.getByRole("button", { name: "Edit the value from 2026-11-01" });
      await pencil.waitFor();
      return pencil;
    },
    shown: () => page.getByText("Editing the value from 2026-11-01."),
  },
])("$press in an accounts dialog stays under the pointer, at both widths", async (dialog) => {
  for (const size of [
    { width: 1280, height: 800 },
    { width: 900, height: 700 },
  ]) {
    await page.setViewportSize(size);
    await openAccounts();
    const target = await dialog.open();
    await openedFully(page.getByRole("dialog"));
    const before = await aimAt(target);
    await pressTwice(target);
    await dialog.shown().waitFor();
    await drawn();
    expect(whole(await aimAt(target))).toEqual(whole(before));
    // Nothing that slid into its place took the second press.
    expect(await wizard().getByRole("checkbox", { checked: true }).count()).toBe(0);
    await page.goto("about:blank");
  }
});

test.each([
  { width: 1280, height: 800 },
  { width: 900, height: 700 },
])(
  "Unlink pressed twice on a home secured by two debts unlinks one, at $width px",
  async (size) => {
    await page.setViewportSize(size);
    // The car loan moves to the home, behind its mortgage.
    const api = await asMember("owner@talvik.test");
    const home = encodeURIComponent("man-property/maple st");
    const linked = await api(`/api/plaid/manual/accounts/${home}/secured/man-loan-outback`, "PUT");
    expect(linked.status).toBe(204);
    const unlinks: string[] = [];
    page.on("request", (request) => {
      if (request.method() === "DELETE" && request.url().includes("/secured/"))
        unlinks.push(request.url());
    });
    await openAccounts();
    await card("Property")
      .getByRole("button", { name: /^Maple Street home/ })
      .click();
    const panel = page.getByRole("dialog", { name: "Maple Street home" });
    await openedFully(panel);
    const securedBy = panel.getByRole("region", { name: "Secured by" });
    const rows = securedBy.getByRole("listitem");
    await rows.filter({ hasText: "Outback auto loan" }).waitFor();
    const mortgage = rows.filter({ hasText: "Home Mortgage" });
    const spot = await aimAt(mortgage.getByRole("button", { name: "Unlink" }));
    await pressTwice(mortgage.getByRole("button", { name: "Unlink" }));
    await page.getByText("Debt unlinked").waitFor();
    await mortgage.waitFor({ state: "detached" });
    await drawn();
    expect(unlinks).toHaveLength(1);
    expect(unlinks[0]).toContain("acc-wells-mortgage");
    expect(await rows.allTextContents()).toEqual([expect.stringContaining("Outback auto loan")]);
    // Once the pointer has gone up off the empty place, the list closes up.
    expect(await securedBy.locator("li").count()).toBe(2);
    await page.mouse.move(spot.x, spot.y - 120);
    await expect.poll(() => securedBy.locator("li").count()).toBe(1);
    expect(unlinks).toHaveLength(1);
  },
);

/** The shell calls that open, close or move the bank-link window, in order. */
const linkWindowCalls = () =>
  page.evaluate(() =>
    (Reflect.get(window, "__shellCalls") as { cmd: string }[])
      .map((call) => call.cmd)
      .filter((cmd) => /link_window|open_url/.test(cmd)),
  );

/** Every expandable control's state, but the menu button's: what a stray press would toggle. */
const expansions = () =>
  page
    .locator("[aria-expanded]:not([aria-haspopup])")
    .evaluateAll((all) => all.map((element) => element.getAttribute("aria-expanded")));

const notice = () => page.getByRole("status").filter({ hasText: "open in a separate window" });

/** A new link waiting in its window, its notice drawn in full; the notice's Cancel. */
async function waitingNewLink(): Promise<Locator> {
  await addAccount().click();
  await page.getByRole("menuitem", { name: /Connect with Plaid/ }).click();
  await linkWindowOpened();
  const cancel = notice().getByRole("button", { name: "Cancel" });
  await aimAt(cancel);
  return cancel;
}

/** The "Add account" menu open; its connect item. */
async function connectItem(): Promise<Locator> {
  await addAccount().click();
  const item = page.getByRole("menuitem", { name: /Connect with Plaid/ });
  await openedFully(page.getByRole("menu", { name: "Add account" }));
  return item;
}

// The waiting notice comes with the first press and goes with its Cancel; what it moves must not
// slide under the second press: "Collapse all" under Cancel, a row under Reconnect, the notice's
// own "Open in browser instead" under the menu item that started the link.
test.each(
  [
    { press: "Cancel", width: 1280, height: 800, target: waitingNewLink, waiting: false },
    { press: "Cancel", width: 900, height: 700, target: waitingNewLink, waiting: false },
    {
      press: "Reconnect on American Express",
      width: 900,
      height: 700,
      target: async () =>
        card("American Express").getByRole("button", { name: "Reconnect", exact: true }),
      waiting: true,
    },
    ...[1280, 1100, 900].map((width) => ({
      press: "Connect with Plaid",
      width,
      height: 700,
      target: connectItem,
      waiting: true,
    })),
  ].flatMap((entry) => secondPresses.map((second) => ({ ...entry, second }))),
)(
  "$press pressed twice ($second) at $width×$height leaves the rest of the page alone",
  async ({ width, height, target, waiting, second }) => {
    await page.addInitScript(fakeShell);
    await page.setViewportSize({ width, height });
    await openAccounts();
    await openedFully(card("Other"));
    const control = await target();
    const expanded = await expansions();
    const windowCalls = await linkWindowCalls();
    await pressTwice(control, { second });
    if (waiting) await linkWindowOpened();
    await drawn();
    expect(await expansions()).toEqual(expanded);
    // The first press opened the window, or closed it; the second did nothing more.
    expect(await linkWindowCalls()).toEqual([
      ...windowCalls,
      waiting ? "open_link_window" : "close_link_window",
    ]);
    await notice().waitFor({ state: waiting ? "visible" : "detached" });
  },
);
