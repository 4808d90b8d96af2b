import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { afterAnswer } from "./browser";
import { planningSuite } from "./planningSession";
import { press, pressTwice, secondPresses } from "./presses";
import { delayNext, failNext, standInHook } from "./standIn";

const session = planningSuite("Budgets", (p) => p.getByText("March 2026").waitFor());
let page: Page;
let errors: string[];
beforeEach(() => {
  ({ page, errors } = session);
});

const thisMonth = () => page.getByRole("button", { name: "This month" });
const card = (name: string) => page.getByRole("article", { name });

test("the month stepper writes the month into the address and history steps back", async () => {
  expect(await thisMonth().isDisabled()).toBe(true);
  await page.getByRole("button", { name: "Previous month", exact: true }).click();
  await page.getByText("February 2026").waitFor();
  expect(new URL(page.url()).searchParams.get("month")).toBe("2026-02");
  expect(await thisMonth().isEnabled()).toBe(true);
  // A past month counts no days.
  await page.getByText("10 of 31").waitFor({ state: "detached" });
  await page.getByRole("button", { name: "Next month", exact: true }).click();
  await page.getByText("March 2026").waitFor();
  expect(new URL(page.url()).searchParams.has("month")).toBe(false);
  await page.goBack();
  await page.getByText("February 2026").waitFor();
  await thisMonth().click();
  await page.getByText("March 2026").waitFor();
  expect(errors).toEqual([]);
});

test("a limit is saved in place", async () => {
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  const field = page.getByLabel("Limit", { exact: true });
  expect(await field.inputValue()).toBe("60");
  const saved = page.waitForRequest((r) => r.method() === "PUT");
  await field.fill("75");
  await field.press("Enter");
  expect((await saved).postDataJSON()).toEqual({
    category: "ENTERTAINMENT",
    month: "2026-03",
    limitCents: 7_500,
  });
  await page.getByText("Budget saved").waitFor();
  await card("Entertainment")
    .getByRole("button", { name: "Edit limit for Entertainment" })
    .waitFor();
  expect(await card("Entertainment").getByText("of $75.00").count()).toBe(1);
});

test("a refused save puts the figures back and keeps the editor open", async () => {
  const header = page.getByText("Spent this month").locator("..");
  const before = await header.textContent();
  await failNext("/api/plaid/budgets", 500, "Budgets are down");
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("900");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByText("Budgets are down").waitFor();
  await page.getByLabel("Limit", { exact: true }).waitFor();
  expect(await header.textContent()).toBe(before);
});

test("“Infinity” is refused and sends nothing", async () => {
  const puts: string[] = [];
  page.on("request", (r) => {
    if (r.method() === "PUT") puts.push(r.url());
  });
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("Infinity");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByRole("alert").filter({ hasText: "Enter an amount above zero" }).waitFor();
  await page.getByLabel("Limit", { exact: true }).fill("1000000001");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await page.getByText("Enter an amount up to $1,000,000,000.").waitFor();
  await page.getByLabel("Limit", { exact: true }).press("Escape");
  await page.getByRole("button", { name: "Edit limit for Entertainment" }).waitFor();
  expect(puts).toEqual([]);
});

test("the read for a month already left runs to its end, and its answer is not shown", async () => {
  await delayNext("/api/plaid/budgets", 2_000);
  const left = page.waitForResponse((r) => r.url().includes("/api/plaid/budgets?month=2026-02"));
  const current = page.waitForResponse((r) => r.url().includes("/api/plaid/budgets?month=2026-03"));
  await page.getByRole("button", { name: "Previous month", exact: true }).click();
  await page.getByRole("button", { name: "Next month", exact: true }).click();
  await afterAnswer(page, current);
  await afterAnswer(page, left);
  await page.getByText("March 2026").waitFor();
  // Only the current month counts its days.
  await page.getByText("10 of 31").waitFor();
});

test("“+ Add budget” offers no budgeted, transfer or income category, and budgets a new one", async () => {
  await page.getByRole("button", { name: "+ Add budget" }).click();
  await page.getByText("Budget a category").waitFor();
  const offered = await page
    .getByText("Budget a category")
    .locator("..")
    .getByRole("button")
    .allTextContents();
  for (const hidden of [
    "Entertainment",
    "Loan payments",
    "Transfer in",
    "Transfer out",
    "Income",
  ]) {
    expect(offered).not.toContain(hidden);
  }
  await page.getByRole("button", { name: "Rent and utilities" }).click();
  await page.getByLabel("Limit", { exact: true }).fill("300");
  await page.getByLabel("Limit", { exact: true }).press("Enter");
  await card("Rent and utilities").getByText("of $300.00").waitFor();
  expect(errors).toEqual([]);
});

const limitField = () => page.getByLabel("Limit", { exact: true });
const focusedLabel = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label"));
const limitSaved = () =>
  page.waitForResponse(
    (r) => r.request().method() === "PUT" && r.url().includes("/api/plaid/budgets"),
  );

/** A new budget for Rent and utilities begun through “+ Add budget”, `typed` in its field. */
async function beginRentLimit(typed: string): Promise<void> {
  await page.getByRole("button", { name: "+ Add budget" }).click();
  await page.getByRole("button", { name: "Rent and utilities" }).click();
  await limitField().fill(typed);
}

/** The “Set a limit” button of a category in the unbudgeted section. */
const setALimitFor = (label: string) =>
  page
    .getByRole("region", { name: "Not budgeted" })
    .getByText(label, { exact: true })
    .locator("../..")
    .getByRole("button", { name: "Set a limit" });

/** The limit saves the page sends from now on. */
function putsSeen(): string[] {
  const saves: string[] = [];
  page.on("request", (request) => {
    if (request.method() === "PUT") saves.push(request.url());
  });
  return saves;
}

const emptyLimitMessage = () => page.getByText("Enter an amount above zero");
const openLimitCards = () => page.getByRole("article", { name: /^Limit for / });

/** Two frames drawn: what a press changed is on the screen. */
const drawn = () =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

/** Window sizes where the page does not scroll (1280×800) and where it does. */
const windows = [
  { width: 1280, height: 800 },
  { width: 1280, height: 700 },
  { width: 900, height: 700 },
];

const leftFor = [
  {
    target: "“Set a limit” on another card",
    button: () => setALimitFor("Personal care"),
    opened: () => card("Limit for Personal care"),
    editor: true,
  },
  {
    target: "another card’s “of $400.00”",
    button: () => page.getByRole("button", { name: "Edit limit for Food and drink" }),
    opened: () => card("Limit for Food and drink"),
    editor: true,
  },
  {
    target: "“+ Add budget”",
    button: () => page.getByRole("button", { name: "+ Add budget" }),
    opened: () => page.getByText("Budget a category"),
    editor: false,
  },
];

// Leaving the new limit's field for another control saves it; the answer must neither re-sort the
// cards under the press that left the field nor close what that press opened. A limit of $1,000
// sorts the new card among the others, so the answer moves the cards after it.
test.each(
  [1280, 900].flatMap((width) =>
    leftFor.flatMap((left) => [
      { ...left, width, lateMs: 0, answered: "at once" },
      // What “+ Add budget” opens is its own: only an editor could be closed by the save.
      ...(left.editor ? [{ ...left, width, lateMs: 250, answered: "250 ms late" }] : []),
    ]),
  ),
)(
  "leaving a new limit for $target at $width px, answered $answered: the press lands and what it opened stays open",
  async ({ button, opened, editor, width, lateMs }) => {
    await page.setViewportSize({ width, height: 700 });
    await beginRentLimit("1000");
    if (lateMs > 0) await delayNext("/api/plaid/budgets", lateMs);
    const saved = limitSaved();
    await press(button());
    await afterAnswer(page, saved);
    await card("Rent and utilities").getByText("of $1,000.00").waitFor();
    expect(await opened().count()).toBe(1);
    if (editor) {
      // The member types on: the field the press opened has the focus once the save is over.
      await expect.poll(focusedLabel).toBe("Limit");
    }
    expect(errors).toEqual([]);
  },
);

// The limit card opens in place of the budget card, under the pointer that pressed "of $X": the
// second press of a double-click lands on the card's title and must not take the focus from the
// field, which would save the limit unchanged and close the card again.
test.each(
  [1280, 900].flatMap((width) =>
    secondPresses.map((second) => ({ width, second, button: "“of $60.00”" })),
  ),
)(
  "$button pressed twice at $width px, the second press a $second click, leaves its field open and focused, and saves nothing",
  async ({ width, second }) => {
    await page.setViewportSize({ width, height: 700 });
    const saves = putsSeen();
    await pressTwice(page.getByRole("button", { name: "Edit limit for Entertainment" }), {
      second,
    });
    await drawn();
    expect(await card("Limit for Entertainment").count()).toBe(1);
    expect(await focusedLabel()).toBe("Limit");
    expect(saves).toEqual([]);
    expect(errors).toEqual([]);
  },
);

/** Shows `month` (YYYY-MM) as the address bar would, once its answer is drawn. */
async function showMonth(month: string): Promise<void> {
  const answer = page.waitForResponse((r) => r.url().includes(`/api/plaid/budgets?month=${month}`));
  await page.evaluate((to) => {
    history.pushState(null, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, `/budgets?month=${month}`);
  await afterAnswer(page, answer);
}

/** Moves the stand-in's day and the page's clock to `day` (YYYY-MM-DD). */
async function moveToday(day: string): Promise<void> {
  await standInHook("today", { date: day, reseedMoney: true });
  await page.clock.setFixedTime(new Date(`${day}T15:00:00Z`));
}

// The header's figures change from month to month ("Day" only for the current one), and so does
// the page's length; the arrows must not move, or a second press lands on whatever slid under
// it. The main column is scrolled as far as keeps the stepper in view: a shorter month would
// pull it down.
test.each(
  [
    {
      arrow: "Next month",
      today: "2026-12-10",
      from: "2026-12",
      lands: "2027-02",
      shown: "February 2027",
    },
    {
      arrow: "Previous month",
      today: "2025-12-10",
      from: "2025-12",
      lands: "2025-10",
      shown: "October 2025",
    },
    {
      arrow: "Previous month",
      today: "2026-12-10",
      from: "2027-01",
      lands: "2026-11",
      shown: "November 2026",
    },
  ].flatMap((row) => [1280, 900].map((width) => ({ ...row, width }))),
)(
  "$arrow pressed twice from $from at $width px goes two months, to $lands",
  async ({ arrow, today, from, lands, shown, width }) => {
    await page.setViewportSize({ width, height: 700 });
    await moveToday(today);
    await showMonth(from);
    const stepper = page.getByRole("button", { name: arrow, exact: true });
    await stepper.evaluate((button) => {
      const main = button.closest("main");
      if (main === null) throw new Error("the page has no main column");
      main.scrollTop += button.getBoundingClientRect().top - main.getBoundingClientRect().top - 12;
    });
    await pressTwice(stepper);
    await expect.poll(() => new URL(page.url()).searchParams.get("month")).toBe(lands);
    await page.getByText(shown, { exact: true }).waitFor();
    expect(await page.getByLabel("Limit", { exact: true }).count()).toBe(0);
    expect(errors).toEqual([]);
  },
);

// A new household's first budget: its card is the grid's only one, and the message of an empty
// limit must not push “+ Add budget” out from under the press that left the field.
test("at 900×700, leaving an empty new limit for “+ Add budget” shows the message and opens the picker", async () => {
  await page.setViewportSize({ width: 900, height: 700 });
  await showMonth("2025-02");
  await page.getByText("Nothing budgeted this month").waitFor();
  await beginRentLimit("");
  await press(page.getByRole("button", { name: "+ Add budget" }));
  await page.getByRole("alert").filter({ hasText: "Enter an amount above zero" }).waitFor();
  expect(await page.getByText("Budget a category").count()).toBe(1);
  expect(errors).toEqual([]);
});

// The first press of a pair leaves the new limit's field, which saves it; the answer sorts the new
// card among the others and takes its category out of the unbudgeted list. Applied between the
// two presses, it would slide another control under the second one.
test.each(
  windows.flatMap((window) =>
    secondPresses.flatMap((second) => [
      {
        ...window,
        second,
        typed: "1000",
        shown: "of $1,000.00",
        target: "“of $400.00”",
        button: () => page.getByRole("button", { name: "Edit limit for Food and drink" }),
        position: undefined,
        opened: "Limit for Food and drink",
      },
      {
        ...window,
        second,
        typed: "100",
        shown: "of $100.00",
        target: "Personal care’s “Set a limit”",
        button: () => setALimitFor("Personal care"),
        position: { x: 44, y: 24 },
        opened: "Limit for Personal care",
      },
    ]),
  ),
)(
  "a new limit of $typed left for $target pressed twice at $width×$height, the second press a $second click: the second press lands on what the first opened",
  async ({ width, height, second, typed, shown, button, position, opened }) => {
    await page.setViewportSize({ width, height });
    await beginRentLimit(typed);
    await pressTwice(button(), { second, position });
    await card("Rent and utilities").getByText(shown).waitFor();
    await drawn();
    expect(await openLimitCards().count()).toBe(1);
    expect(await card(opened).count()).toBe(1);
    expect(await emptyLimitMessage().count()).toBe(0);
    expect(await focusedLabel()).toBe("Limit");
    expect(errors).toEqual([]);
  },
);

// A new card stands first in the grid; once left, it goes and every card moves back one place.
// It must not go before a second press of the pair can no longer come, or the second press of
// “of $…” opens the next card's editor and saves the first one's limit unchanged.
test.each(
  windows
    .filter(({ height, width }) => height === 800 || width === 900)
    .flatMap((window) =>
      ["", "abc"].flatMap((typed) => secondPresses.map((second) => ({ ...window, typed, second }))),
    ),
)(
  "a new limit left as $typed for “of $…” pressed twice at $width×$height, the second press a $second click, opens that card's editor only",
  async ({ width, height, typed, second }) => {
    await page.setViewportSize({ width, height });
    const saves = putsSeen();
    await press(setALimitFor("Rent and utilities"));
    await limitField().fill(typed);
    await pressTwice(page.getByRole("button", { name: "Edit limit for Loan payments" }), {
      second,
    });
    await card("Limit for Rent and utilities").waitFor({ state: "detached" });
    await drawn();
    expect(await openLimitCards().count()).toBe(1);
    expect(await card("Limit for Loan payments").count()).toBe(1);
    expect(await focusedLabel()).toBe("Limit");
    expect(saves).toEqual([]);
    expect(errors).toEqual([]);
  },
);

/** Whether the limit field lies wholly inside the main column's view. */
const fieldInView = () =>
  limitField().evaluate((field) => {
    const main = field.closest("main");
    if (main === null) return false;
    const box = field.getBoundingClientRect();
    const view = main.getBoundingClientRect();
    return box.top >= view.top && box.bottom <= view.bottom;
  });

// A card in the last row in view opens its limit card with the field out of view; focusing it
// would scroll it to the middle of the column. The field is brought into view, but not under a
// second press, which would land outside the card, take the focus from the field, save the
// limit unchanged and close the card.
test.each(
  ["Coffee", "General merchandise"].flatMap((category) =>
    secondPresses.map((second) => ({ category, second })),
  ),
)(
  "at 900×700, “of $…” for $category in the last row in view pressed twice, the second press a $second click, keeps its field open, focused and in view",
  async ({ category, second }) => {
    await page.setViewportSize({ width: 900, height: 700 });
    const saves = putsSeen();
    const button = page.getByRole("button", { name: `Edit limit for ${category}` });
    // The button just above the column's lower edge: its field, below it, is out of view.
    await button.evaluate((node) => {
      const main = node.closest("main");
      if (main === null) throw new Error("the page has no main column");
      main.scrollTop +=
        node.getBoundingClientRect().bottom - main.getBoundingClientRect().bottom + 2;
    });
    await pressTwice(button, { second });
    await expect.poll(fieldInView).toBe(true);
    expect(await card(`Limit for ${category}`).count()).toBe(1);
    expect(await focusedLabel()).toBe("Limit");
    expect(saves).toEqual([]);
    expect(errors).toEqual([]);
  },
);

// The second press of “Set a limit” must not take the focus from the field the first one opened:
// leaving it empty would show its message before anything was typed.
test.each(windows.flatMap((window) => secondPresses.map((second) => ({ ...window, second }))))(
  "“Set a limit” pressed twice at $width×$height, the second press a $second click, opens its field focused and with no message",
  async ({ width, height, second }) => {
    await page.setViewportSize({ width, height });
    await pressTwice(setALimitFor("Rent and utilities"), { second });
    await expect.poll(fieldInView).toBe(true);
    await drawn();
    expect(await openLimitCards().count()).toBe(1);
    expect(await card("Limit for Rent and utilities").count()).toBe(1);
    expect(await emptyLimitMessage().count()).toBe(0);
    expect(await focusedLabel()).toBe("Limit");
    expect(errors).toEqual([]);
  },
);
