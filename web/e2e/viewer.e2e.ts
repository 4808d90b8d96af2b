// A member who may only view walks every page and presses every control that could write:
// buttons, menu items, lists, editable amounts, and what the dialogs they open offer. None may
// end in the view-only refusal, and the service must refuse no write of theirs.
import type { Locator, Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { fakeShell } from "./fakeShell";
import { fixDay } from "./planningSession";
import { appOrigin, standInOrigin } from "./ports";
import { signInAs, withBrowserPage } from "./session";

const session = withBrowserPage({
  // The token outlives a reload, so a press that leaves the page can be undone by loading it.
  prepare: (page) => page.addInitScript(fakeShell),
});
let page: Page;
beforeEach(() => {
  page = session.page();
});

const refusal = "You have view-only access to this household.";

// Controls that end the session or leave the pages being swept; they are no household writes.
const skipped = /sign out|password|two-factor|authenticator|tour|delete account|leave household/i;

// Marks each pressable control of the main column with a key, the same for the same control
// in every row of a list, so that a list is pressed once, not once per row. Runs in the page.
function markControls(skip: string): string[] {
  const selector = [
    "button",
    "[role='button']",
    "[role='menuitem']",
    "[role='combobox']",
    "[role='switch']",
    "[role='checkbox']",
    "input[type='checkbox']",
  ].join(",");
  const main = document.querySelector(".app-main");
  const keys: string[] = [];
  const seen = new Set<string>();
  const outside = "[role='dialog'], [role='menu'], [role='listbox'], [data-toast-stack], [inert]";
  for (const element of main?.querySelectorAll<HTMLElement>(selector) ?? []) {
    element.removeAttribute("data-sweep");
    if (element.closest(outside) || element.matches(":disabled")) continue;
    if (element.getClientRects().length === 0) continue;
    const name = (element.getAttribute("aria-label") ?? element.textContent ?? "")
      .replace(/\s+/g, " ")
      .trim()
      .slice(0, 60);
    if (new RegExp(skip, "i").test(name)) continue;
    const row = element.closest("li, tr, [data-testid]");
    const role = element.getAttribute("role") ?? element.tagName.toLowerCase();
    const key = row
      ? `${row.tagName}:${row.getAttribute("data-testid") ?? ""}:${role}:${name.split(" ")[0]}:${[
          ...row.querySelectorAll(selector),
        ].indexOf(element)}`
      : `${role}:${name}`;
    if (seen.has(key)) continue;
    seen.add(key);
    element.setAttribute("data-sweep", key);
    keys.push(key);
  }
  return keys;
}

type Sweep = { findings: string[]; refused: string[]; inFlight: number };

function watch(): Sweep {
  const sweep: Sweep = { findings: [], refused: [], inFlight: 0 };
  page.on("request", () => {
    sweep.inFlight += 1;
  });
  const done = () => {
    sweep.inFlight -= 1;
  };
  page.on("requestfinished", done);
  page.on("requestfailed", done);
  page.on("response", (response) => {
    const request = response.request();
    if (request.method() === "GET" || !response.url().startsWith(standInOrigin)) return;
    if (response.status() === 403) {
      sweep.refused.push(`${request.method()} ${new URL(response.url()).pathname}`);
    }
  });
  return sweep;
}

/** Waits until no request is open and the page has drawn twice since. */
async function settle(sweep: Sweep): Promise<void> {
  await expect.poll(() => sweep.inFlight, { timeout: 15_000 }).toBeLessThanOrEqual(0);
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
}

/** Notes a refusal the press caused, then clears the toasts. */
async function check(sweep: Sweep, where: string): Promise<void> {
  await settle(sweep);
  const stack = page.locator("[data-toast-stack]");
  if ((await stack.textContent())?.includes(refusal)) sweep.findings.push(`${where}: toast`);
  for (const refused of sweep.refused.splice(0)) sweep.findings.push(`${where}: ${refused} 403`);
  for (const dismiss of await stack.getByRole("button", { name: "Dismiss notification" }).all()) {
    await dismiss.click().catch(() => {});
  }
  // A dismissed toast fades out first; the next press must not count it again.
  await expect
    .poll(async () => (await stack.textContent())?.includes(refusal), { timeout: 15_000 })
    .toBe(false);
}

const openModal = () => page.locator("[role='dialog'][aria-modal='true']").last();

/** Fills a dialog's empty fields and presses its primary buttons while any is enabled. */
async function answerDialog(sweep: Sweep, where: string): Promise<void> {
  for (let step = 0; step < 4 && (await openModal().count()) > 0; step += 1) {
    const dialog = openModal();
    for (const field of await dialog
      .locator("input[type='text'], input:not([type]), textarea")
      .all()) {
      if ((await field.isEditable().catch(() => false)) && (await field.inputValue()) === "") {
        await field.fill("12").catch(() => {});
      }
    }
    const primary = dialog.locator("button.bg-accent:enabled, button.bg-negative:enabled");
    if ((await primary.count()) === 0) return;
    const name = (await primary.first().textContent())?.trim() ?? "";
    await primary
      .first()
      .click({ timeout: 5_000 })
      .catch(() => {});
    await check(sweep, `${where} → ${name}`);
  }
}

/** Closes what a press left open and comes back to the page when it moved away. */
async function putBack(path: string): Promise<void> {
  for (let tries = 0; tries < 4; tries += 1) {
    const open = page.locator(
      "[role='dialog'][aria-modal='true'], [role='menu'], [role='listbox']",
    );
    if ((await open.count()) === 0) break;
    await page.keyboard.press("Escape");
  }
  const still = await page.locator("[role='dialog'][aria-modal='true']").count();
  if (new URL(page.url()).pathname !== path || still > 0) {
    await page.goto(`${appOrigin}${path}`);
    await page.locator(".app-main").getByText(refusal).waitFor();
  }
}

async function press(sweep: Sweep, key: string, where: string): Promise<void> {
  const control = page.locator(`[data-sweep="${key.replace(/"/g, '\\"')}"]`);
  if ((await control.count()) === 0) return;
  await control
    .first()
    .click({ timeout: 5_000 })
    .catch(() => {});
  await check(sweep, where);
  // An amount that turned into a field takes a new value.
  const editing = await page.evaluate(() => {
    const active = document.activeElement;
    return (
      active instanceof HTMLInputElement &&
      !active.closest("[role='dialog']") &&
      (active.type === "text" || active.inputMode === "decimal")
    );
  });
  if (editing) {
    await page.keyboard.type("12");
    await page.keyboard.press("Enter");
    await check(sweep, `${where} (edited)`);
  }
  // A list picks its last option; a menu's items are each pressed, opening it again for each.
  const listbox = page.getByRole("listbox");
  if ((await listbox.count()) > 0) {
    await listbox
      .getByRole("option")
      .last()
      .click({ timeout: 5_000 })
      .catch(() => {});
    await check(sweep, `${where} → last option`);
  }
  const menu = page.getByRole("menu");
  if ((await menu.count()) > 0) {
    const items = await menu.getByRole("menuitem").allTextContents();
    for (const [index, item] of items.entries()) {
      if (skipped.test(item)) continue;
      if ((await page.getByRole("menu").count()) === 0) {
        await control
          .first()
          .click({ timeout: 5_000 })
          .catch(() => {});
      }
      const entry = page.getByRole("menu").getByRole("menuitem").nth(index);
      if (!(await entry.isEnabled().catch(() => false))) continue;
      await entry.click({ timeout: 5_000 }).catch(() => {});
      await check(sweep, `${where} → ${item.trim()}`);
      await answerDialog(sweep, `${where} → ${item.trim()}`);
    }
  }
  await answerDialog(sweep, where);
}

const places: [string, string][] = [
  ["Dashboard", "/"],
  ["Accounts", "/accounts"],
  ["Transactions", "/transactions"],
  ["Recurring", "/recurring"],
  ["Budgets", "/budgets"],
  ["Savings", "/savings"],
  ["Debts", "/debts"],
  ["Rules", "/rules"],
  ["Reports", "/reports"],
  ["Notifications", "/notifications"],
  ["Profile settings", "/settings/profile"],
  ["Household settings", "/settings/household"],
  ["Notification settings", "/settings/notifications"],
];

test.each(places)(
  "on %s a view-only member's presses end in no refusal",
  async (place, path) => {
    const sweep = watch();
    await signInAs(page, "viewer@talvik.test");
    await page.goto(`${appOrigin}${path}`);
    await page.locator(".app-main").getByText(refusal).waitFor();
    await settle(sweep);
    const done = new Set<string>();
    for (let presses = 0; presses < 80; presses += 1) {
      const keys = await page.evaluate(markControls, skipped.source);
      const next = keys.find((key) => !done.has(key));
      if (next === undefined) break;
      done.add(next);
      await press(sweep, next, `${place}: ${next}`);
      await putBack(path);
    }
    expect(sweep.findings).toEqual([]);
  },
  600_000,
);

// The openers of write dialogs and menus stay open to a member who may only view; what they open
// keeps its writes closed: the guard disables the primary and danger buttons (also once a filled
// form would switch them on) and makes the marked controls inert.
type Look = (page: Page) => Locator;
type Opener = {
  name: string;
  reach?: (page: Page) => Promise<unknown>;
  control: Look;
  state: "enabled" | "disabled" | "inert";
  /** What pressing an enabled control shows, what is typed there, and what stays closed. */
  shows?: Look;
  fill?: [Look, string][];
  disabled?: Look[];
  inert?: Look[];
};

const button =
  (name: string | RegExp): Look =>
  (p) =>
    p.getByRole("button", { name, exact: true });
const inDialog =
  (dialog: string, name: string): Look =>
  (p) =>
    p.getByRole("dialog", { name: dialog }).getByRole("button", { name, exact: true });
const dialog =
  (name: string): Look =>
  (p) =>
    p.getByRole("dialog", { name });
const labelled =
  (label: string, within?: Look): Look =>
  (p) =>
    (within ? within(p) : p.locator(".app-main")).getByLabel(label, { exact: true });

const isInert = (control: Locator) =>
  control.evaluate((element) => element.closest("[inert]") !== null);

const pickChecking = async (p: Page) => {
  await p
    .getByRole("region", { name: "Next 30 days" })
    .getByRole("combobox", { name: "Forecast account" })
    .click();
  await p.getByRole("option", { name: "Chase · Total Checking ···4321" }).click();
};
const openGoalMenu = (p: Page) => button("Actions for Emergency fund")(p).click();
const chooseCoffee = async (p: Page) => {
  await p
    .getByRole("navigation", { name: "Categories" })
    .getByRole("button", { name: /^Coffee/ })
    .click();
  await p.getByRole("heading", { name: "Coffee" }).waitFor();
};
const selectFirstRow = async (p: Page) => {
  const box = p.getByRole("checkbox", { name: /^Select/ }).first();
  // The day's sticky heading can cover a row scrolled to the top; a user scrolls it into view.
  await box.evaluate((element) => element.scrollIntoView({ block: "center" }));
  await box.check({ force: true });
};
const bulkBar = (p: Page) => p.getByRole("region", { name: "Bulk actions" });
const bank = (name: string) => (p: Page) => p.getByRole("region", { name, exact: true });
const inBank =
  (name: string, control: string): Look =>
  (p) =>
    bank(name)(p).getByRole("button", { name: control, exact: true });
const openChaseMenu = (p: Page) => inBank("Chase", "More account actions")(p).click();

const openManual = (group: string, account: string) => (p: Page) =>
  bank(group)(p)
    .getByRole("button", { name: new RegExp(`^${account}`) })
    .click();
const openHome = openManual("Property", "Maple Street home");
const openEnvelope = openManual("Cash", "Cash envelope");
const inPanel =
  (panel: string, name: string | RegExp): Look =>
  (p) =>
    dialog(panel)(p).getByRole("button", { name, exact: true }).first();
const inRegister =
  (name: RegExp): Look =>
  (p) =>
    dialog("Cash envelope")(p)
      .getByRole("region", { name: "Transactions" })
      .getByRole("button", { name })
      .first();

const openers: [string, string, Look, Opener[]][] = [
  [
    "Accounts",
    "/accounts",
    bank("Chase"),
    [
      { name: "Sync All", control: button("Sync All"), state: "inert" },
      { name: "a connection's sync", control: inBank("Chase", "Sync Now"), state: "inert" },
      { name: "a reconnect", control: inBank("American Express", "Reconnect"), state: "inert" },
      { name: "new accounts", control: inBank("Fidelity", "Add accounts"), state: "inert" },
      {
        name: "the add button",
        control: (p) => p.locator('[data-tour="add-account"] button[aria-haspopup="menu"]'),
        state: "disabled",
      },
      {
        name: "a connection's menu offers its actions",
        control: inBank("Chase", "More account actions"),
        state: "enabled",
        shows: (p) => p.getByRole("menu", { name: "Account actions" }),
      },
      {
        name: "the resync question opens with Resync closed",
        reach: openChaseMenu,
        control: (p) => p.getByRole("menuitem", { name: /^Resync history/ }),
        state: "enabled",
        shows: dialog("Resync Chase history?"),
        disabled: [inDialog("Resync Chase history?", "Resync")],
      },
      {
        name: "the disconnect question opens with Disconnect closed",
        reach: openChaseMenu,
        control: (p) => p.getByRole("menuitem", { name: "Disconnect institution" }),
        state: "enabled",
        shows: dialog("Disconnect Chase?"),
        disabled: [inDialog("Disconnect Chase?", "Disconnect")],
      },
      {
        name: "a manual row's delete asks with Delete closed",
        control: button("Delete Cash envelope"),
        state: "enabled",
        shows: dialog("Delete Cash envelope?"),
        disabled: [inDialog("Delete Cash envelope?", "Delete")],
      },
    ],
  ],
  [
    "Accounts' manual accounts",
    "/accounts",
    bank("Cash"),
    [
      {
        name: "a card's add opens the wizard with Add account closed once filled",
        control: button("Add Cash"),
        state: "enabled",
        shows: dialog("New account"),
        fill: [
          [labelled("Name", dialog("New account")), "Coin jar"],
          [labelled("Opening balance", dialog("New account")), "20"],
        ],
        disabled: [inDialog("New account", "Add account")],
      },
      {
        name: "the panel's edit opens with Save closed",
        reach: openHome,
        control: inPanel("Maple Street home", "Edit Maple Street home"),
        state: "enabled",
        shows: labelled("Name", dialog("Maple Street home")),
        fill: [[labelled("Name", dialog("Maple Street home")), "Maple home"]],
        disabled: [inPanel("Maple Street home", "Save")],
      },
      {
        name: "the panel's delete asks with Delete closed",
        reach: openHome,
        control: inPanel("Maple Street home", "Delete Maple Street home"),
        state: "enabled",
        shows: dialog("Delete Maple Street home?"),
        disabled: [inDialog("Delete Maple Street home?", "Delete")],
      },
      {
        name: "a value's edit fills the form with Update value closed",
        reach: openHome,
        control: inPanel("Maple Street home", /^Edit the value from /),
        state: "enabled",
        shows: (p) => dialog("Maple Street home")(p).getByText(/^Editing the value from /),
        disabled: [inPanel("Maple Street home", "Update value")],
      },
      {
        name: "a value's delete asks with Delete closed",
        reach: openHome,
        control: inPanel("Maple Street home", /^Delete the value from /),
        state: "enabled",
        shows: dialog("Delete this value?"),
        disabled: [inDialog("Delete this value?", "Delete")],
      },
      {
        name: "the debt link",
        reach: openHome,
        control: inPanel("Maple Street home", "Link a debt"),
        state: "inert",
      },
      {
        name: "a debt's unlink",
        reach: openHome,
        control: inPanel("Maple Street home", "Unlink"),
        state: "inert",
      },
      {
        name: "a transaction's edit opens with Save closed",
        reach: openEnvelope,
        control: inRegister(/^Edit /),
        state: "enabled",
        shows: inPanel("Cash envelope", "Cancel"),
        disabled: [inPanel("Cash envelope", "Save")],
      },
      {
        name: "a transaction's delete asks with Delete closed",
        reach: openEnvelope,
        control: inRegister(/^Delete /),
        state: "enabled",
        shows: dialog("Delete this transaction?"),
        disabled: [inDialog("Delete this transaction?", "Delete")],
      },
    ],
  ],
  [
    "Budgets",
    "/budgets",
    (p) => p.getByText("March 2026"),
    [
      {
        name: "a limit opens with its field inert",
        control: button("Edit limit for Entertainment"),
        state: "enabled",
        shows: (p) => p.getByRole("article", { name: "Limit for Entertainment" }),
        inert: [labelled("Limit")],
      },
      {
        name: "a new limit opens with its field inert",
        control: (p) => button("Set a limit")(p).first(),
        state: "enabled",
        shows: (p) => p.getByRole("article", { name: /^Limit for / }),
        inert: [labelled("Limit")],
      },
      {
        name: "the category picker opens with Next closed",
        control: button("+ Add budget"),
        state: "enabled",
        shows: (p) => p.getByText("Budget a category"),
        fill: [[labelled("New category"), "Gifts"]],
        disabled: [button("Next")],
      },
      {
        name: "This month moves the view",
        reach: async (p) => {
          await button("Previous month")(p).click();
          await p.getByText("February 2026").waitFor();
        },
        control: button("This month"),
        state: "enabled",
        shows: (p) => p.getByText("March 2026"),
      },
    ],
  ],
  [
    "Savings",
    "/savings",
    button("Actions for Emergency fund"),
    [
      { name: "a new goal", control: (p) => button("+ Add goal")(p).first(), state: "disabled" },
      { name: "the order", control: labelled("Move Emergency fund down"), state: "inert" },
      {
        name: "the row menu offers its actions",
        control: button("Actions for Emergency fund"),
        state: "enabled",
        shows: (p) => p.getByRole("menu", { name: "Actions for Emergency fund" }),
      },
      {
        name: "the goal dialog opens with Save closed",
        reach: openGoalMenu,
        control: (p) => p.getByRole("menuitem", { name: "Edit goal…" }),
        state: "enabled",
        shows: dialog("Edit goal"),
        fill: [[labelled("Name", dialog("Edit goal")), "Rainy day"]],
        disabled: [inDialog("Edit goal", "Save")],
      },
      {
        name: "the delete confirmation opens with Delete closed",
        reach: openGoalMenu,
        control: (p) => p.getByRole("menuitem", { name: "Delete" }),
        state: "enabled",
        shows: dialog("Delete Emergency fund?"),
        disabled: [inDialog("Delete Emergency fund?", "Delete")],
      },
      {
        name: "the pool dialog opens with Save closed",
        control: button(/^\d+ of \d+$/),
        state: "enabled",
        shows: dialog("Savings accounts"),
        disabled: [inDialog("Savings accounts", "Save")],
      },
    ],
  ],
  [
    "Recurring",
    "/recurring",
    (p) =>
      p
        .getByRole("navigation", { name: "Recurring streams" })
        .getByRole("button", { name: /Netflix/ }),
    [
      {
        name: "the cancellation dialog opens with Save closed",
        reach: (p) =>
          p
            .getByRole("navigation", { name: "Recurring streams" })
            .getByRole("button", { name: /Netflix/ })
            .click(),
        control: button("Cancellation"),
        state: "enabled",
        shows: dialog("Netflix"),
        fill: [[labelled("Note", dialog("Netflix")), "Called them"]],
        disabled: [inDialog("Netflix", "Save")],
      },
      {
        name: "a planned entry's dialog opens with Save closed once filled in",
        reach: pickChecking,
        control: button("Plan a payment or deposit"),
        state: "enabled",
        shows: dialog("Plan a payment or deposit"),
        fill: [
          [labelled("Name", dialog("Plan a payment or deposit")), "Car repair"],
          [labelled("Amount", dialog("Plan a payment or deposit")), "120.50"],
        ],
        disabled: [inDialog("Plan a payment or deposit", "Save")],
      },
      {
        name: "a planned entry opens with Save closed and Remove inert",
        reach: pickChecking,
        control: button("Edit Car registration"),
        state: "enabled",
        shows: dialog("Car registration"),
        disabled: [inDialog("Car registration", "Save")],
        inert: [(p) => dialog("Car registration")(p).locator("button", { hasText: /^Remove$/ })],
      },
      {
        name: "a prediction opens with Save closed",
        reach: pickChecking,
        control: button("Adjust Wells Fargo mortgage"),
        state: "enabled",
        shows: dialog("Adjust Wells Fargo mortgage"),
        disabled: [inDialog("Adjust Wells Fargo mortgage", "Save")],
      },
    ],
  ],
  [
    "Rules",
    "/rules",
    (p) => p.getByRole("navigation", { name: "Categories" }),
    [
      { name: "a new category", control: button("New category"), state: "disabled" },
      {
        name: "the merchant picker opens with Route it here closed",
        reach: chooseCoffee,
        control: button("Route a merchant here"),
        state: "enabled",
        shows: (p) => p.getByRole("combobox", { name: "Merchant" }),
        disabled: [button("Route it here")],
      },
      {
        name: "the delete confirmation opens with its button closed",
        reach: chooseCoffee,
        control: button("Delete category"),
        state: "enabled",
        shows: dialog("Delete “Coffee”?"),
        disabled: [inDialog("Delete “Coffee”?", "Delete category")],
      },
    ],
  ],
  [
    "Transactions",
    "/transactions",
    (p) => p.getByTestId("transaction-row").first(),
    [
      {
        name: "the bulk bar's text box takes a name and Set stays closed",
        reach: selectFirstRow,
        control: (p) => bulkBar(p).getByRole("textbox", { name: "New category" }),
        state: "enabled",
        fill: [[(p) => bulkBar(p).getByRole("textbox", { name: "New category" }), "Dining"]],
        disabled: [(p) => bulkBar(p).getByRole("button", { name: "Set", exact: true })],
      },
      {
        name: "the bulk bar's category list",
        reach: selectFirstRow,
        control: labelled("Set category", bulkBar),
        state: "inert",
      },
    ],
  ],
];

test.each(openers)(
  "on %s a view-only member's openers work and what they open keeps its writes closed",
  async (_place, path, ready, rows) => {
    await fixDay(page);
    await signInAs(page, "viewer@talvik.test");
    for (const row of rows) {
      // Each case starts from a fresh page, nothing open.
      await page.goto(`${appOrigin}${path}`);
      await page.locator(".app-main").getByText(refusal).waitFor();
      await ready(page).waitFor();
      await row.reach?.(page);
      const control = row.control(page);
      await control.waitFor({ state: "attached" });
      // The guard makes a marked control inert; the page itself leaves it enabled.
      if (row.state === "inert") expect(await isInert(control), row.name).toBe(true);
      expect(await control.isDisabled(), row.name).toBe(row.state === "disabled");
      if (row.state !== "enabled") continue;
      await control.click();
      await row.shows?.(page).waitFor();
      for (const [field, text] of row.fill ?? []) await field(page).fill(text);
      for (const closed of row.disabled ?? []) {
        expect(await closed(page).isDisabled(), `${row.name}: ${closed(page)}`).toBe(true);
      }
      for (const marked of row.inert ?? []) {
        expect(await isInert(marked(page)), `${row.name}: ${marked(page)}`).toBe(true);
      }
    }
  },
  120_000,
);
