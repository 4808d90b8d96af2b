// The calendars as people press them: held, and pressed again at the same spot a moment later.
// The transaction list's custom range (a trigger whose label turns into the range while its
// popover is open) and the date fields' calendars, opened above their field, whose months
// differ in their number of weeks.
import type { Locator, Page, Request } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { collectErrors } from "./browser";
import { openedFully } from "./panels";
import { press, pressTwice, secondPresses } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { standInHook } from "./standIn";

// A Wednesday in December: the custom range opens on November and December 2026.
const today = "2026-12-16";

const session = withBrowserPage();
let page: Page;
let errors: string[];
beforeEach(async () => {
  page = session.page();
  errors = collectErrors(page);
  await standInHook("today", { date: today, reseedMoney: true });
  await page.clock.setFixedTime(new Date(`${today}T15:00:00Z`));
});

/** The innermost box holding a calendar's month arrows and its Clear button: its popover. */
const calendarPopover = () =>
  page
    .locator("div")
    .filter({ has: page.getByRole("button", { name: "Previous month" }) })
    .filter({ has: page.getByRole("button", { name: "Clear", exact: true }) })
    .last();

async function boxOf(target: Locator) {
  const box = await target.boundingBox();
  if (box === null) throw new Error("not shown");
  return box;
}

const listPath = "/api/plaid/transactions";
const isList = (request: Request) =>
  request.method() === "GET" && new URL(request.url()).pathname === listPath;
const paramsOf = (request: Request) => new URL(request.url()).searchParams;
const rangeTrigger = () => page.getByRole("button", { name: "Custom date range" });

async function openTransactions(width: number): Promise<void> {
  await page.setViewportSize({ width, height: 700 });
  await signInAs(page, "owner@talvik.test");
  await openFromSidebar(page, "Transactions");
  await page.getByText(/^Showing 1–25 of \d+$/).waitFor();
}

test.each([1280, 900].flatMap((width) => secondPresses.map((second) => [width, second] as const)))(
  "at %d px a double press on a day (second press %s) picks that day alone, and the range's popover holds still as its days are picked",
  async (width, second) => {
    await openTransactions(width);
    const trigger = rangeTrigger();
    await press(trigger);
    const popover = calendarPopover();
    await openedFully(popover);
    const closed = page.waitForRequest((r) => isList(r) && paramsOf(r).has("to"));
    // The first press starts the range and names it on the trigger; the second closes it.
    await pressTwice(popover.getByRole("button", { name: "10", exact: true }).first(), { second });
    const range = paramsOf(await closed);
    expect([range.get("from"), range.get("to")]).toEqual(["2026-11-10", "2026-11-10"]);
    expect(await trigger.textContent()).toBe("Nov 10 – Nov 10");
    await popover.waitFor({ state: "detached" });

    // Opened again: a new first day and Clear change the trigger's label, not the popover's place.
    await press(trigger);
    await openedFully(popover);
    const opened = await boxOf(popover);
    await press(popover.getByRole("button", { name: "3", exact: true }).first());
    expect(await trigger.textContent()).toBe("Nov 3 → …");
    expect(await boxOf(popover)).toEqual(opened);
    await press(popover.getByRole("button", { name: "Clear", exact: true }));
    expect(await trigger.textContent()).toBe("Custom");
    expect(await boxOf(popover)).toEqual(opened);
    expect(errors).toEqual([]);
  },
);

test.each([1280, 1024, 900])(
  "at %d px the range's popover opens inside the window, both months and their arrows in reach",
  async (width) => {
    await openTransactions(width);
    await press(rangeTrigger());
    const popover = calendarPopover();
    await openedFully(popover);
    const box = await boxOf(popover);
    const seen = await page.evaluate(() => ({
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
    }));
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(seen.width);
    expect(box.y + box.height).toBeLessThanOrEqual(seen.height);
    await press(popover.getByRole("button", { name: "Next month" }));
    expect(await popover.getByText(/^\w+ \d{4}$/).allTextContents()).toEqual([
      "December 2026",
      "January 2027",
    ]);
    expect(errors).toEqual([]);
  },
);

test.each([1280, 900])(
  "at %d px a preset pressed twice while a custom range is shown stays the preset pressed",
  async (width) => {
    await openTransactions(width);
    const trigger = rangeTrigger();
    await press(trigger);
    const popover = calendarPopover();
    await openedFully(popover);
    await press(popover.getByRole("button", { name: "10", exact: true }).first());
    await press(popover.getByRole("button", { name: "12", exact: true }).first());
    await popover.waitFor({ state: "detached" });
    expect(await trigger.textContent()).toBe("Nov 10 – Nov 12");
    // The trigger turns back into "Custom", bold goes from one preset to another: the presets
    // must not slide under the pointer.
    await pressTwice(page.getByRole("button", { name: "30 days", exact: true }));
    const presets = page.getByRole("group", { name: "Date range" });
    expect(await presets.getByRole("button", { pressed: true }).textContent()).toBe("30 days");
    expect(await trigger.textContent()).toBe("Custom");
    expect(errors).toEqual([]);
  },
);

// April 2027 spans five weeks, May six and June five again: opened above its field, a calendar
// that grows with May pushes its arrows up under the pointer.
test.each([
  [1280, 720, "Expected payoff date"],
  [900, 700, "Next due date"],
  [900, 700, "Expected payoff date"],
])(
  "at %d×%d px a debt's %s calendar, opened above its field, steps two months when its arrow is pressed twice",
  async (width, height, label) => {
    await page.setViewportSize({ width, height });
    await signInAs(page, "owner@talvik.test");
    await openFromSidebar(page, "Debts");
    await page.locator('[data-tour="debts"]').waitFor();
    await press(page.getByTestId("debt-card-edit").first());
    const field = page.getByLabel(label);
    await field.fill("2027-04-15");
    const toggle = field.locator("xpath=..").getByRole("button", { name: "Open the calendar" });
    await press(toggle);
    const calendar = calendarPopover();
    const title = calendar.getByText(/^\w+ \d{4}$/);
    expect(await title.textContent()).toBe("April 2027");
    // The case in question: the calendar stands above its field.
    const above = await boxOf(calendar);
    expect(above.y + above.height).toBeLessThanOrEqual((await boxOf(field)).y);

    await pressTwice(calendar.getByRole("button", { name: "Next month" }));
    expect(await toggle.getAttribute("aria-expanded")).toBe("true");
    expect(await title.textContent()).toBe("June 2027");
    expect(errors).toEqual([]);
  },
);
