// The keyboard in dialogs and side panels: Tab and Shift+Tab stay inside, Escape closes from
// anywhere inside, and the focus goes back to the control that opened it.
import type { Locator, Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { pressTwice } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";

const session = withBrowserPage();
let page: Page;
beforeEach(async () => {
  page = session.page();
  await signInAs(page, "owner@talvik.test");
});

/** Presses the key `times` times and says, for each press, whether the focus was inside. */
async function pressInside(dialog: Locator, key: string, times: number): Promise<boolean[]> {
  const inside: boolean[] = [];
  for (let press = 0; press < times; press += 1) {
    await page.keyboard.press(key);
    inside.push(await dialog.evaluate((element) => element.contains(document.activeElement)));
  }
  return inside;
}

const everyTime = (times: number) => Array.from({ length: times }, () => true);

/** Walks the keyboard through an open modal and closes it with Escape from a control inside. */
async function walk(dialog: Locator, opener: Locator): Promise<void> {
  expect(await pressInside(dialog, "Tab", 14)).toEqual(everyTime(14));
  expect(await pressInside(dialog, "Shift+Tab", 14)).toEqual(everyTime(14));
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached" });
  expect(await opener.evaluate((element) => element === document.activeElement)).toBe(true);
}

test("a dialog and a confirmation over it keep the keyboard and give the focus back", async () => {
  await openFromSidebar(page, "Savings");
  const add = page.getByRole("button", { name: "+ Add goal" });
  await add.click();
  await walk(page.getByRole("dialog", { name: "New goal" }), add);

  // The confirmation of a goal's removal sits over the page; Escape returns to the menu button.
  const actions = page.getByRole("button", { name: "Actions for Japan trip" });
  await actions.click();
  await page.getByRole("menuitem", { name: /^Delete/ }).click();
  await walk(page.getByRole("dialog", { name: "Delete Japan trip?" }), actions);
});

test("the transaction drawer keeps the keyboard and gives the focus back to its row", async () => {
  await openFromSidebar(page, "Transactions");
  const row = page.getByTestId("transaction-row").first();
  await row.click();
  await walk(page.getByRole("dialog", { name: "Transaction details" }), row);
});

// A dialog opens over the control that opened it: the second press of a double-click lands on
// its backdrop, which must not close what the first press just opened.
test.each([
  ["+ Add goal", "New goal"],
  ["Delete", "Delete Japan trip?"],
])("%s pressed twice leaves the dialog %s open", async (opener, dialog) => {
  await openFromSidebar(page, "Savings");
  if (opener === "Delete") {
    await page.getByRole("button", { name: "Actions for Japan trip" }).click();
    await pressTwice(page.getByRole("menuitem", { name: /^Delete/ }));
  } else {
    await pressTwice(page.getByRole("button", { name: opener }));
  }
  const open = page.getByRole("dialog", { name: dialog });
  await open.waitFor();
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
  expect(await open.count()).toBe(1);
});

test("an inbox notification pressed twice stays open beside the inbox", async () => {
  await page.getByRole("button", { name: /^Notifications, / }).click();
  await page.getByRole("link", { name: "View all notifications" }).click();
  await pressTwice(page.getByRole("main").getByRole("button", { name: /Talvik 1\.4 is here/ }));
  // The first press opened it well before the second: count once the second has been drawn.
  const open = page.getByRole("dialog", { name: "Talvik 1.4 is here" });
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
  expect(await open.count()).toBe(1);
});
