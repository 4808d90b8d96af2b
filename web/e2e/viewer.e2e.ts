// A member who may only view walks every page and presses every control that could write:
// buttons, menu items, lists, editable amounts, and what the dialogs they open offer. None may
// end in the view-only refusal, and the service must refuse no write of theirs.
import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { fakeShell } from "./fakeShell";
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
