// The keyboard in dialogs and side panels: Tab and Shift+Tab stay inside, Escape closes from
// anywhere inside, and the focus goes back to the control that opened it.
import type { Locator, Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { pressTwice, secondPresses } from "./presses";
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

/** Waits until two frames have been drawn, so a press just made has had its effect. */
const drawn = () =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

const inRegion = (name: string) => page.getByRole("region", { name, exact: true });

type Opener = {
  /** Brings the page to where the opener can be pressed. */
  reach: () => Promise<void>;
  /** What is pressed twice. */
  opener: () => Locator;
};

// What the first press opens lies under the pointer (its backdrop, its overlay) when the second
// press of a pair comes: that press must not close it, whether the engine counts it as the
// second click of a double-click (Chromium) or as a click of its own (WebKitGTK after 400 ms).
const openers: Record<string, Opener> = {
  "New goal": {
    reach: () => openFromSidebar(page, "Savings"),
    opener: () => page.getByRole("button", { name: "+ Add goal" }),
  },
  "Delete Japan trip?": {
    reach: async () => {
      await openFromSidebar(page, "Savings");
      await page.getByRole("button", { name: "Actions for Japan trip" }).click();
    },
    opener: () => page.getByRole("menuitem", { name: /^Delete/ }),
  },
  "Transaction details": {
    reach: () => openFromSidebar(page, "Transactions"),
    opener: () => page.getByTestId("transaction-row").first(),
  },
  "Talvik 1.4 is here": {
    reach: async () => {
      await page.getByRole("button", { name: /^Notifications, / }).click();
      await page.getByRole("link", { name: "View all notifications" }).click();
    },
    opener: () => page.getByRole("main").getByRole("button", { name: /Talvik 1\.4 is here/ }),
  },
  "Delete Cash envelope?": {
    reach: async () => {
      await openFromSidebar(page, "Accounts");
      await inRegion("Cash")
        .getByRole("button", { name: /^Cash envelope/ })
        .click();
    },
    opener: () =>
      page
        .getByRole("dialog", { name: "Cash envelope" })
        .getByRole("button", { name: "Delete Cash envelope", exact: true }),
  },
  "Delete this transaction?": {
    reach: async () => {
      await openFromSidebar(page, "Accounts");
      await inRegion("Cash")
        .getByRole("button", { name: /^Cash envelope/ })
        .click();
    },
    opener: () =>
      page
        .getByRole("dialog", { name: "Cash envelope" })
        .getByRole("region", { name: "Transactions" })
        .getByRole("button", { name: /^Delete / })
        .first(),
  },
  "Remove Eddie Editor?": {
    reach: async () => {
      // In the app, as its own links go: a full load would forget the session.
      await page.evaluate(() => {
        history.pushState(null, "", "/settings/household");
        dispatchEvent(new PopStateEvent("popstate"));
      });
    },
    opener: () =>
      page
        .getByRole("listitem")
        .filter({ hasText: "Eddie Editor" })
        .getByRole("button", { name: "Remove" }),
  },
};

test.each(
  Object.keys(openers).flatMap((dialog) =>
    secondPresses.map((second) => [dialog, second] as const),
  ),
)("what opens %s, pressed twice (second press %s), leaves it open", async (dialog, second) => {
  const { reach, opener } = openers[dialog] as Opener;
  await reach();
  await pressTwice(opener(), { second });
  const open = page.getByRole("dialog", { name: dialog });
  await open.waitFor();
  // The first press opened it well before the second: count once the second has been drawn.
  await drawn();
  expect(await open.count()).toBe(1);
});

// Step 3 of the new-account wizard is shorter than step 2: its backdrop comes under the spot
// where "Next" was, and a second press there would close the wizard and lose what was typed.
test.each([
  [1280, 800, "double"],
  [1280, 800, "single"],
  [900, 700, "double"],
  [900, 700, "single"],
] as const)(
  "at %i×%i the wizard's Next pressed twice (second press %s) goes to step 3 and keeps the wizard",
  async (width, height, second) => {
    await page.setViewportSize({ width, height });
    await openFromSidebar(page, "Accounts");
    await page.locator('[data-tour="add-account"] button[aria-haspopup="menu"]').click();
    await page.getByRole("menuitem", { name: /Add manually/ }).click();
    const wizard = page.getByRole("dialog", { name: "New account" });
    await wizard.getByRole("button", { name: "Property" }).click();
    await wizard.locator('[data-demo="manual-next"]').click();
    await wizard.getByText("Step 2 of 3").waitFor();
    await wizard.getByLabel("Name").fill("Lake cabin");
    await wizard.getByLabel("Current value").fill("350000");
    await wizard.getByLabel("City").fill("Bend");
    await pressTwice(wizard.getByRole("button", { name: "Next" }), { second });
    await wizard.getByText("Step 3 of 3").waitFor();
    await drawn();
    expect(await wizard.count()).toBe(1);
    await wizard.getByRole("button", { name: "Back" }).click();
    expect(await wizard.getByLabel("Name").inputValue()).toBe("Lake cabin");
  },
);
