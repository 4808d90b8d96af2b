import { readFile } from "node:fs/promises";
import type { Page, Request } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { afterAnswer, collectErrors } from "./browser";
import { openedFully } from "./panels";
import { appOrigin } from "./ports";
import { press, pressTwice, secondPresses } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { asMember, delayNext, failNext } from "./standIn";

const session = withBrowserPage();
let page: Page;
let errors: string[];
beforeEach(() => {
  page = session.page();
  errors = collectErrors(page);
});

const listPath = "/api/plaid/transactions";
// Only the list page's own requests: the dashboard asks the same path for its recent activity.
const isList = (request: Request) =>
  request.method() === "GET" &&
  new URL(request.url()).pathname === listPath &&
  new URL(page.url()).pathname === "/transactions";
const listRequest = () => page.waitForRequest(isList);
const paramsOf = (request: Request) => new URL(request.url()).searchParams;

/** Opens the list from the sidebar, as a user does, and waits for its first answer. */
async function openList(): Promise<Request> {
  const first = listRequest();
  await openFromSidebar(page, "Transactions");
  const request = await first;
  await page.getByText(/^Showing 1–25 of \d+$/).waitFor();
  return request;
}

const toast = (text: string | RegExp) => page.getByText(text).first();
const rows = () => page.getByTestId("transaction-row");
const drawer = () => page.getByRole("dialog", { name: "Transaction details" });

/** Two frames after the last input: what a press changed has been drawn. */
function nextFrames(): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(() => resolve())),
      ),
  );
}

/** Today in the browser's zone minus n days, as the page computes it. */
async function daysAgo(n: number): Promise<string> {
  return page.evaluate((days) => {
    const now = new Date();
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - days);
    const pad = (x: number) => String(x).padStart(2, "0");
    return `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}`;
  }, n);
}

test("the list asks with from alone, pages, returns to page 1 on a filter, drops a late search answer", async () => {
  await signInAs(page, "owner@talvik.test");
  const first = await openList();
  expect([...paramsOf(first).keys()]).toEqual(["from"]);
  expect(paramsOf(first).get("from")).toBe(await daysAgo(29));

  const second = listRequest();
  await page.getByRole("button", { name: "Next page" }).click();
  expect(paramsOf(await second).get("page")).toBe("2");
  await page.getByText(/^Showing 26–/).waitFor();

  const filtered = listRequest();
  await page.getByRole("button", { name: "All", exact: true }).click();
  const all = await filtered;
  expect(new URL(all.url()).search).toBe("");

  // The first keystroke's answer comes late; the list must show the last one's.
  await delayNext(listPath, 1_500);
  const late = listRequest();
  const search = page.getByRole("searchbox", { name: "Search transactions" });
  await search.pressSequentially("Netflix", { delay: 60 });
  await expect
    .poll(async () => (await rows().allTextContents()).every((t) => t.includes("Netflix")))
    .toBe(true);
  // Overtaken, not cancelled: the first keystroke's read is answered, and its answer dropped.
  const lateAnswer = await (await late).response();
  expect(lateAnswer?.ok()).toBe(true);
  if (lateAnswer) await afterAnswer(page, lateAnswer);
  const texts = await rows().allTextContents();
  expect(texts.length).toBeGreaterThan(0);
  expect(texts.every((text) => text.includes("Netflix"))).toBe(true);

  // A custom range: the first day asks with from alone, the second closes the range.
  const cleared = listRequest();
  await search.fill("");
  await cleared;
  await page.getByRole("button", { name: "Custom date range" }).click();
  await page.getByRole("button", { name: "Previous month" }).waitFor();
  const opened = listRequest();
  await page.getByRole("button", { name: "10", exact: true }).first().click();
  const fromOnly = paramsOf(await opened);
  expect(fromOnly.get("from")).toMatch(/-10$/);
  expect(fromOnly.has("to")).toBe(false);
  const closed = listRequest();
  await page.getByRole("button", { name: "12", exact: true }).first().click();
  expect(paramsOf(await closed).get("to")).toMatch(/-12$/);
  expect(errors).toEqual([]);
});

test("a link opens the drawer for an id with / and ?, starts filtered and leaves a bare address", async () => {
  // The dashboard asks the same path for its recent activity once its code has loaded: let
  // that go out first, so it is never taken for the list's own request.
  const overviewAsked = page.waitForRequest((r) => new URL(r.url()).pathname === listPath);
  await signInAs(page, "owner@talvik.test");
  await page.getByRole("navigation", { name: "Main navigation" }).waitFor();
  await overviewAsked;
  const detail = page.waitForRequest((r) =>
    r.url().endsWith("/api/plaid/transactions/tx-bob%2F1%3Fx"),
  );
  const list = listRequest();
  // In-app navigation, as another page's link does (a reload would sign the browser out).
  await page.evaluate(
    (to) => {
      history.pushState(null, "", to);
      dispatchEvent(new PopStateEvent("popstate"));
    },
    `/transactions?open=${encodeURIComponent("tx-bob/1?x")}&category=FOOD_AND_DRINK`,
  );
  await detail;
  expect(paramsOf(await list).get("category")).toBe("FOOD_AND_DRINK");
  await drawer().getByText("BOBS BEST TACOS PDX").waitFor();
  await expect.poll(() => page.url()).toBe(`${appOrigin}/transactions`);
});

test("row actions: change and reset a category in place, a rule once, hide and undo", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("searchbox", { name: "Search transactions" }).fill("Netflix");
  await page.getByText(/^Showing/).waitFor({ state: "detached" });
  const row = rows().first();
  await row.getByText("Entertainment").waitFor();

  let lists = 0;
  page.on("request", (r) => {
    if (isList(r)) lists += 1;
  });
  await row.hover();
  await page.getByRole("button", { name: "Actions for Netflix", exact: true }).click();
  await page.getByRole("menuitem", { name: "Change category…" }).click();
  await page.getByRole("button", { name: "Kids", exact: true }).click();
  await toast("Category updated").waitFor();
  await row.getByText("Kids").waitFor();
  expect(lists).toBe(0);

  await row.hover();
  await page.getByRole("button", { name: "Actions for Netflix", exact: true }).click();
  await page.getByRole("menuitem", { name: "Reset to Plaid category" }).click();
  await row.getByText("Entertainment").waitFor();

  for (const outcome of ["Rule created", "Netflix may already have a rule"]) {
    await row.hover();
    await page.getByRole("button", { name: "Actions for Netflix", exact: true }).click();
    await page.getByRole("menuitem", { name: "Always categorize…" }).click();
    await page.getByText("Always categorize Netflix as").waitFor();
    await page.getByRole("button", { name: "Coffee", exact: true }).click();
    await toast(outcome).waitFor();
  }
  await page.keyboard.press("Escape");
  await page.getByText("Always categorize Netflix as").waitFor({ state: "detached" });

  await row.hover();
  await page.getByRole("button", { name: "Actions for Netflix", exact: true }).click();
  await page.getByRole("menuitem", { name: "Hide from ledger" }).click();
  await toast("Hid Netflix").waitFor();
  const restored = page.waitForRequest(
    (r) => r.method() === "PATCH" && r.postData() === JSON.stringify({ hidden: false }),
  );
  await page.getByRole("button", { name: "Undo" }).click();
  await restored;
  await toast("Restored").waitFor();
});

test("drawer: a split saved, Escape closes only the confirmation, notes sent on blur and on Escape, unpair", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await rows().filter({ hasText: "Bob's" }).click();
  await openedFully(drawer());
  await drawer().getByRole("button", { name: "Split transaction" }).click();
  await drawer().getByRole("textbox", { name: "Part 1 amount" }).fill("30");
  await drawer().getByRole("textbox", { name: "Part 2 amount" }).fill("12");
  await drawer().getByText("All $42.00 allocated").waitFor();
  const saved = page.waitForRequest((r) => r.method() === "PUT");
  await drawer().getByRole("button", { name: "Save split" }).click();
  expect(JSON.parse((await saved).postData() ?? "")).toEqual({
    parts: [
      { category: "FOOD_AND_DRINK", amountCents: -3_000 },
      { category: null, amountCents: -1_200 },
    ],
  });
  await toast("Split saved").waitFor();
  await rows().filter({ hasText: "Bob's" }).getByText("Split · 2").waitFor();

  await drawer().getByRole("button", { name: "Remove split" }).click();
  await page.getByRole("dialog", { name: "Remove this split?" }).waitFor();
  await page.keyboard.press("Escape");
  await page.getByRole("dialog", { name: "Remove this split?" }).waitFor({ state: "detached" });
  await drawer().waitFor();

  const note = drawer().getByRole("textbox", { name: "Note" });
  const blurNote = page.waitForRequest(
    (r) => r.method() === "PATCH" && (r.postData() ?? "").includes("note"),
  );
  await note.fill("Lunch with the team");
  await drawer().getByText("Posted").click();
  expect(JSON.parse((await blurNote).postData() ?? "")).toEqual({ note: "Lunch with the team" });
  await toast("Note saved").waitFor();
  const escapeNote = page.waitForRequest(
    (r) => r.method() === "PATCH" && (r.postData() ?? "").includes("Escape"),
  );
  await note.fill("Sent on Escape");
  await page.keyboard.press("Escape");
  expect(JSON.parse((await escapeNote).postData() ?? "")).toEqual({ note: "Sent on Escape" });
  await drawer().waitFor({ state: "detached" });

  await page.getByRole("searchbox", { name: "Search transactions" }).fill("TRANSFER TO SAV");
  await rows().filter({ hasText: "TRANSFER TO SAV XXXX9876" }).first().click();
  await openedFully(drawer());
  const recount = page.waitForRequest((r) => r.url().endsWith("/pairs/review"));
  const reload = listRequest();
  await drawer().getByRole("button", { name: "Unpair" }).click();
  await toast("Transaction unpaired").waitFor();
  await recount;
  await reload;
  await drawer().getByText("Paired transfer").waitFor({ state: "detached" });
});

/** A row to split, the category its first part starts with, and the window's size. */
type SplitFixture = { row: string; category: string; width: number; height: number };

/**
 * Opens the split editor of the first row named `row` in a window of the given size. Bob's
 * lunch is a card row with a long drawer that scrolls at 700 px high; the manual "Babysitter"
 * entry's drawer is shorter than a window 800 px high, so it does not scroll yet.
 */
async function openSplitEditor({ row, width, height }: SplitFixture): Promise<void> {
  await page.setViewportSize({ width, height });
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("searchbox", { name: "Search transactions" }).fill(row);
  await rows().filter({ hasText: row }).first().click();
  await openedFully(drawer());
  await drawer().getByRole("button", { name: "Split transaction" }).click();
  await drawer().getByRole("textbox", { name: "Part 2 amount" }).waitFor();
}

const bobs = { row: "Bob's", category: "Food and drink", width: 1280, height: 700 };
const babysitter = { row: "Babysitter", category: "Uncategorized", width: 1280, height: 800 };
const tallBabysitter = { ...babysitter, height: 1300 };
const splitFixtures: SplitFixture[] = [bobs, { ...bobs, width: 900 }, babysitter, tallBabysitter];

test.each(
  splitFixtures.flatMap((fixture) => secondPresses.map((second) => ({ ...fixture, second }))),
)(
  "split editor, $row at $width×$height, second press $second: Add part pressed twice adds two parts and opens no list",
  async ({ second, ...fixture }) => {
    await openSplitEditor(fixture);
    const addPart = drawer().getByRole("button", { name: "Add part" });
    const spot = await pressTwice(addPart, { second });
    await nextFrames();
    expect(await page.getByRole("listbox").count()).toBe(0);
    // It stays below the parts and under the pointer.
    const box = await addPart.boundingBox();
    expect(box && spot.y >= box.y && spot.y <= box.y + box.height).toBe(true);
    const amounts = drawer().getByRole("textbox", { name: /^Part \d+ amount$/ });
    expect(await amounts.count()).toBe(4);
    // The parts keep their order: the two new ones come last, uncategorized and empty.
    expect(
      await drawer()
        .getByRole("combobox", { name: /^Part \d+ category$/ })
        .allTextContents(),
    ).toEqual([fixture.category, "Uncategorized", "Uncategorized", "Uncategorized"]);
  },
);

// The room that lets the drawer scroll under "Add part" is blank space between the editor's
// buttons and what follows it: in a drawer shorter than the window, once the parts added are
// removed again and the drawer is back at its top, none of it may be left.
test.each([babysitter, tallBabysitter])(
  "split editor, $row at $width×$height: four parts added and removed leave no blank",
  async (fixture) => {
    await openSplitEditor(fixture);
    const save = drawer().getByRole("button", { name: "Save split" });
    const note = drawer().getByRole("textbox", { name: "Note" });
    const gap = async () => {
      const [above, below] = await Promise.all([save.boundingBox(), note.boundingBox()]);
      return above && below ? Math.round(below.y - (above.y + above.height)) : null;
    };
    const before = await gap();
    expect(before).not.toBeNull();

    const addPart = drawer().getByRole("button", { name: "Add part" });
    for (let n = 0; n < 4; n++) await press(addPart);
    await nextFrames();
    const amounts = drawer().getByRole("textbox", { name: /^Part \d+ amount$/ });
    expect(await amounts.count()).toBe(6);
    // The new parts go one after another, each with its own press, the pointer moving down.
    for (let left = 6; left > 2; left--) {
      await press(drawer().getByRole("button", { name: "Remove part 3" }));
      await expect.poll(() => amounts.count()).toBe(left - 1);
    }
    // The pointer leaves the parts, and the drawer is scrolled back to its top.
    const panel = await drawer().boundingBox();
    if (panel === null) throw new Error("the drawer has no box");
    await page.mouse.move(panel.x + panel.width / 2, panel.y + 20);
    await page.mouse.wheel(0, -5_000);

    await expect.poll(gap).toBe(before);
  },
);

type RemovePress = { amount: string; times: 1 | 2 };

// Parts removed with presses: the part pressed goes, and a second press at the same spot, or
// presses in turn down the parts, never reach a part that would move up into an emptied place.
const removePart2Twice = {
  name: "Remove part 2 pressed twice",
  width: 1280,
  parts: ["30", "10", "2"],
  presses: [{ amount: "10", times: 2 }] as RemovePress[],
  left: ["30", "2"],
  status: "$10.00 left to allocate",
};

test.each(
  [
    removePart2Twice,
    { ...removePart2Twice, width: 900 },
    {
      name: "Remove part 1 once, then the next part's Remove twice",
      width: 1280,
      parts: ["20", "10", "7", "5"],
      presses: [
        { amount: "20", times: 1 },
        { amount: "10", times: 2 },
      ] as RemovePress[],
      left: ["7", "5"],
      status: "$30.00 left to allocate",
    },
  ].flatMap((removal) => secondPresses.map((second) => ({ ...removal, second }))),
)(
  "split editor at $width px, second press $second: $name removes those parts alone",
  async ({ width, parts, presses, left, status, second }) => {
    await openSplitEditor({ ...bobs, width });
    const amounts = drawer().getByRole("textbox", { name: /^Part \d+ amount$/ });
    for (const _ of parts.slice(2))
      await drawer().getByRole("button", { name: "Add part" }).click();
    for (const [n, amount] of parts.entries())
      await drawer()
        .getByRole("textbox", { name: `Part ${n + 1} amount` })
        .fill(amount);
    const values = async () => Promise.all((await amounts.all()).map((box) => box.inputValue()));

    for (const { amount, times } of presses) {
      // The part's number, as it reads now: an emptied place above it counts for none.
      const remove = drawer().getByRole("button", {
        name: `Remove part ${(await values()).indexOf(amount) + 1}`,
      });
      if (times === 2) await pressTwice(remove, { second });
      else await press(remove);
    }
    await nextFrames();
    expect(await values()).toEqual(left);
    await drawer().getByText(status).waitFor();
  },
);

const netflixRow = () => rows().filter({ hasText: "Netflix" }).first();

/** Opens the row's menu and answers its item. */
async function menuItem(name: string) {
  await netflixRow().hover();
  await netflixRow()
    .getByRole("button", { name: /^Actions for/ })
    .click();
  return page.getByRole("menuitem", { name });
}

// What a press opens appears where the pointer is: the second press of a pair there
// must neither close what the first opened nor choose anything in it.
test.each(
  (
    [
      { width: 1280, press: "a row", opens: "drawer" },
      { width: 900, press: "a row", opens: "drawer" },
      { width: 1280, press: "View details", opens: "drawer" },
      { width: 1280, press: "Change category…", opens: "picker" },
      { width: 1280, press: "Always categorize…", opens: "picker" },
    ] as const
  ).flatMap((row) => secondPresses.map((second) => ({ ...row, second }))),
)(
  "$press pressed twice at $width px (second press $second) leaves the $opens open and writes nothing",
  async ({ width, press, opens, second }) => {
    await page.setViewportSize({ width, height: 760 });
    await signInAs(page, "owner@talvik.test");
    await openList();
    const writes: string[] = [];
    page.on("request", (r) => {
      if (r.method() !== "GET" && new URL(r.url()).pathname.startsWith("/api/plaid/"))
        writes.push(`${r.method()} ${new URL(r.url()).pathname}`);
    });
    // On a row, aimed at its merchant: its left edge holds the selection checkbox.
    if (press === "a row") await pressTwice(netflixRow(), { position: { x: 120, y: 16 }, second });
    else await pressTwice(await menuItem(press), { second });
    await nextFrames();
    if (opens === "drawer") {
      expect(await drawer().getAttribute("class")).not.toContain("slide-out-right");
      expect(await page.getByRole("button", { name: "Close details" }).count()).toBe(1);
      await drawer().getByText("Posted").waitFor();
    } else {
      // A choice made closes the picker once saved, every button disabled meanwhile.
      const picker = page
        .locator(".pop")
        .filter({ has: page.getByRole("textbox", { name: "New category" }) });
      expect(await picker.count()).toBe(1);
      expect(await picker.getByRole("button", { disabled: true }).count()).toBe(0);
    }
    expect(writes).toEqual([]);
  },
);

test("paging shows the next page from its top; every answer plays the list's entrance again", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("button", { name: "All", exact: true }).click();
  const showing = page.getByText(/^Showing 1–25 of \d+$/);
  await showing.waitFor();
  // In the desktop layout the main column scrolls, not the window.
  const column = page.locator("main.app-main");
  await column.evaluate((main) => main.scrollTo({ top: main.scrollHeight }));
  expect(await column.evaluate((main) => main.scrollTop)).toBeGreaterThan(0);
  await page.getByRole("button", { name: "Next page" }).click();
  const second = page.getByText(/^Showing 26–\d+ of \d+$/);
  await second.waitFor();
  expect(await column.evaluate((main) => main.scrollTop)).toBe(0);

  const total = Number((await second.textContent())?.split(" of ")[1]);
  const list = await page.getByTestId("transaction-list").elementHandle();
  const row = rows().first();
  await row.hover();
  await row.getByRole("button", { name: /^Actions for/ }).click();
  await page.getByRole("menuitem", { name: "Hide from ledger" }).click();
  await page.getByText(new RegExp(`^Showing 26–\\d+ of ${total - 1}$`)).waitFor();
  // The write's reload re-creates the list, which turns as the last page change did.
  expect(await list?.evaluate((element) => element.isConnected)).toBe(false);
  expect(await page.getByTestId("transaction-list").getAttribute("class")).toBe("turn-forward");

  // A filter change clears the turn: its answer rises in.
  const turned = await page.getByTestId("transaction-list").elementHandle();
  await page.getByRole("button", { name: "30 days" }).click();
  await page.getByText(/^Showing 1–25 of \d+$/).waitFor();
  expect(await turned?.evaluate((element) => element.isConnected)).toBe(false);
  expect(await page.getByTestId("transaction-list").getAttribute("class")).toBe("rise");
});

test("a row's category picker low in the column opens whole inside the column", async () => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await signInAs(page, "owner@talvik.test");
  await openList();
  const row = rows().nth(14);
  const column = page.locator("main.app-main");
  const input = page.getByRole("textbox", { name: "New category" });
  const openPicker = async () => {
    await row.hover();
    await row.getByRole("button", { name: /^Actions for/ }).click();
    // A plain click would first scroll the column to bring the item, still in its opening
    // animation, into view, moving the row this test places with care.
    await page.getByRole("menuitem", { name: "Change category…" }).dispatchEvent("click");
    await input.waitFor();
    // Measured with its whole list in it, not while the categories are still on their way.
    await column
      .locator(".pop")
      .getByRole("button", { name: "Entertainment", exact: true })
      .waitFor();
  };
  // The picker's full height, then the row placed just low enough for it to open upward
  // with room up to the window's top but not up to the column's.
  await openPicker();
  const height = await input.evaluate((element) => element.closest(".pop")?.scrollHeight ?? 0);
  await page.keyboard.press("Escape");
  await input.waitFor({ state: "detached" });
  const rowTop = height + 30;
  await row.evaluate((element, top) => {
    const main = element.closest("main");
    if (main) main.scrollTop += element.getBoundingClientRect().top - top;
  }, rowTop);
  expect(Math.round((await row.boundingBox())?.y ?? 0)).toBe(rowTop);

  await openPicker();
  const [picker, visible] = await input.evaluate((element) => {
    const span = (box: Element | null) => {
      const rect = box?.getBoundingClientRect();
      return { top: rect?.top ?? Number.NaN, bottom: rect?.bottom ?? Number.NaN };
    };
    return [span(element.closest(".pop")), span(document.querySelector("main.app-main"))];
  });
  expect(picker.top).toBeGreaterThanOrEqual(visible.top);
  expect(picker.bottom).toBeLessThanOrEqual(visible.bottom);
  await column.getByRole("button", { name: "Entertainment", exact: true }).click();
  await toast("Category updated").waitFor();
});

test("at 1280 by 800 the toolbar holds one line and shows the whole search placeholder", async () => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await signInAs(page, "owner@talvik.test");
  await openList();
  const fit = await page.evaluate(() => {
    const search = document.querySelector<HTMLInputElement>('[aria-label="Search transactions"]');
    const controls = [
      search,
      document.querySelector('[aria-label="Date range"]'),
      document.querySelector('[aria-label="Filter by account"]'),
      document.querySelector('[aria-label="Filter by category"]'),
      document.querySelector('[aria-label="Sort order"]'),
    ];
    const middles = controls.map((control) => {
      const rect = control?.getBoundingClientRect();
      return rect ? (rect.top + rect.bottom) / 2 : Number.NaN;
    });
    const style = search ? getComputedStyle(search) : null;
    const context = document.createElement("canvas").getContext("2d");
    if (!search || !style || !context) return null;
    context.font = style.font;
    return {
      middles,
      placeholder: context.measureText(search.placeholder).width,
      room:
        search.clientWidth -
        Number.parseFloat(style.paddingLeft) -
        Number.parseFloat(style.paddingRight),
    };
  });
  expect(fit).not.toBeNull();
  const first = fit?.middles[0] ?? 0;
  for (const middle of fit?.middles ?? []) expect(Math.abs(middle - first)).toBeLessThan(3);
  expect(fit?.placeholder).toBeLessThanOrEqual(fit?.room ?? 0);
});

test("transfer review: a pair made drops its card and the count; a failed one keeps it", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("button", { name: "2 transfers need review →" }).click();
  const panel = page.getByRole("dialog", { name: "Review transfers" });
  await expect.poll(() => panel.getByTestId("transfer-card").count()).toBe(2);
  await openedFully(panel);

  await failNext("/api/plaid/transactions/pairs", 409, "One side is already paired");
  await panel.getByRole("button", { name: "Pair" }).first().click();
  await toast("Couldn't complete that").waitFor();
  expect(await panel.getByTestId("transfer-card").count()).toBe(2);

  await panel.getByRole("button", { name: "Pair" }).first().click();
  await toast("Marked as transfer").waitFor();
  await expect.poll(() => panel.getByTestId("transfer-card").count()).toBe(1);
  await page.getByRole("button", { name: "1 transfer needs review →" }).waitFor();
});

test("transfer review: Pair pressed twice pairs one card and leaves the next one undecided", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("button", { name: "2 transfers need review →" }).click();
  const panel = page.getByRole("dialog", { name: "Review transfers" });
  await expect.poll(() => panel.getByTestId("transfer-card").count()).toBe(2);
  await openedFully(panel);
  const pairings: string[] = [];
  page.on("request", (r) => {
    if (r.method() === "POST" && new URL(r.url()).pathname.endsWith("/pairs"))
      pairings.push(r.postData() ?? "");
  });

  const reloaded = page.waitForResponse((r) => r.url().endsWith("/pairs/review"));
  await pressTwice(panel.getByRole("button", { name: "Pair" }).first());
  await reloaded;
  await expect.poll(() => panel.getByTestId("transfer-card").count()).toBe(1);
  await nextFrames();
  expect(pairings).toHaveLength(1);
  expect(await page.getByText("Couldn't complete that").count()).toBe(0);
  await page.getByRole("button", { name: "1 transfer needs review →" }).waitFor();
});

test("export: the file is the service's bytes under its name; a failure saves nothing", async () => {
  await signInAs(page, "owner@talvik.test");
  const first = await openList();
  const from = paramsOf(first).get("from");

  const asked = page.waitForRequest((r) => r.url().includes("/api/reports/transactions/export"));
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export" }).click();
  await page.getByRole("menuitem", { name: /CSV/ }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe(`talvik-transactions-since-${from}.csv`);
  const saved = await readFile((await file.path()) ?? "");
  // The same export asked of the stand-in directly, byte for byte.
  const owner = await asMember("owner@talvik.test");
  const exportUrl = new URL((await asked).url());
  const sent = Buffer.from(
    await (await owner(exportUrl.pathname + exportUrl.search)).arrayBuffer(),
  );
  expect(saved.equals(sent)).toBe(true);
  expect(saved.toString("utf8")).toContain('"Bob\'s ""Best"" Tacos, Inc.\nPortland"');
  await toast("Export ready").waitFor();

  await failNext("/api/reports/transactions/export");
  let downloads = 0;
  page.on("download", () => {
    downloads += 1;
  });
  const failed = page.waitForResponse((r) => r.url().includes("/api/reports/transactions/export"));
  await page.getByRole("button", { name: "Export" }).click();
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await toast("Export failed (HTTP 500)").waitFor();
  await afterAnswer(page, failed);
  expect(downloads).toBe(0);

  // A request that never gets an answer is the export's own failure: the app stays online.
  await page.route("**/api/reports/transactions/export?*", (route) => route.abort());
  await page.getByRole("button", { name: "Export" }).click();
  await page.getByRole("menuitem", { name: /JSON/ }).click();
  await page.getByText("Export failed", { exact: true }).waitFor();
  await page.getByText("Failed to fetch", { exact: true }).waitFor();
  expect(await page.getByText(/You're offline/).count()).toBe(0);
  expect(downloads).toBe(0);
  await page.unrouteAll();
});

test("bulk: three rows with one split update two and skip one, then the selection clears", async () => {
  await signInAs(page, "owner@talvik.test");
  await openList();
  await page.getByRole("checkbox", { name: "Select VENMO *J SMITH" }).check({ force: true });
  const others = page.getByRole("checkbox", { name: /^Select (?!VENMO)/ });
  await others.nth(0).check({ force: true });
  await others.nth(1).check({ force: true });
  const bar = page.getByRole("region", { name: "Bulk actions" });
  await bar.getByText("3 selected").waitFor();
  const sent = page.waitForRequest((r) => r.url().endsWith("/transactions/bulk"));
  await bar.getByRole("textbox", { name: "New category" }).fill("Dining ");
  await bar.getByRole("button", { name: "Set" }).click();
  // Sent as typed; the service tidies a name itself.
  expect(JSON.parse((await sent).postData() ?? "").userCategory).toBe("Dining ");
  await toast("2 transactions updated").waitFor();
  await toast("Skipped 1 split transaction").waitFor();
  await bar.waitFor({ state: "detached" });
});

test("rules page: the header, route, move and delete a rule, create and delete a category", async () => {
  await signInAs(page, "owner@talvik.test");
  await openFromSidebar(page, "Rules");
  await page.getByText(/^3 rules route \d+ of \d+ transactions automatically\./).waitFor();
  const index = page.getByRole("navigation", { name: "Categories" });

  await index.getByRole("button", { name: /^Kids/ }).click();
  await page.getByRole("button", { name: "Route a merchant here" }).click();
  await page.getByRole("combobox", { name: "Merchant" }).click();
  await page.getByRole("option", { name: /^Netflix · \d+$/ }).click();
  await page
    .getByText(/^Categorizes \d+ existing transactions as Kids, and every new one from Netflix\.$/)
    .waitFor();
  await page.getByRole("button", { name: "Route it here" }).click();
  await toast("Rule added").waitFor();

  await page.getByRole("combobox", { name: "Category for Netflix" }).click();
  await page.getByRole("option", { name: "Coffee" }).click();
  await toast("Rule moved").waitFor();
  await page.getByRole("combobox", { name: "Category for Netflix" }).waitFor({ state: "detached" });
  await index.getByRole("button", { name: /^Coffee/ }).click();
  await page.getByRole("button", { name: "Delete rule for Netflix" }).click();
  await toast("Rule deleted").waitFor();
  await page
    .getByRole("button", { name: "Delete rule for Netflix" })
    .waitFor({ state: "detached" });

  await page.getByRole("button", { name: "New category" }).click();
  await page.getByRole("textbox", { name: "Category name" }).fill("  Pets ");
  await page.getByRole("button", { name: "Create category" }).click();
  await toast("Category added").waitFor();
  await page.getByRole("heading", { name: "Pets" }).waitFor();
  await page.getByText("Nothing is using it.").waitFor();
  await page.getByRole("button", { name: "Delete category" }).click();
  const confirm = page.getByRole("dialog", { name: "Delete “Pets”?" });
  await confirm.getByText("Nothing is using it.").waitFor();
  await confirm.getByRole("button", { name: "Delete category" }).click();
  await toast("Category deleted").waitFor();
  await index.getByRole("button", { name: /^Pets/ }).waitFor({ state: "detached" });
  expect(errors).toEqual([]);
});

test("a viewer sees details only, no write control in the drawer, the bulk bar's Set and the pairing closed, the rule controls inert; filters and export work", async () => {
  await signInAs(page, "viewer@talvik.test");
  await openList();
  const row = rows().filter({ hasText: "Bob's" });
  await row.hover();
  await row.getByRole("button", { name: /^Actions for/ }).click();
  expect(await page.getByRole("menuitem").allTextContents()).toEqual(["View details"]);
  await page.getByRole("menuitem", { name: "View details" }).click();
  await drawer().getByText("BOBS BEST TACOS PDX").waitFor();
  for (const name of ["Split transaction", "Hide from ledger", "Unpair", "Edit transaction"]) {
    expect(await drawer().getByRole("button", { name }).count()).toBe(0);
  }
  expect(
    await drawer().getByRole("textbox", { name: "Note" }).getAttribute("readonly"),
  ).not.toBeNull();
  await page.keyboard.press("Escape");
  await page.getByRole("button", { name: "Close details" }).waitFor({ state: "detached" });

  const firstBox = page.getByRole("checkbox", { name: /^Select/ }).first();
  // The day's sticky heading can cover a row scrolled to the top; a user scrolls it into view.
  await firstBox.evaluate((box) => box.scrollIntoView({ block: "center" }));
  await firstBox.check({ force: true });
  const bar = page.getByRole("region", { name: "Bulk actions" });
  expect(await bar.getByRole("button", { name: "Set" }).isDisabled()).toBe(true);
  await page.getByRole("button", { name: /transfers? needs? review →/ }).click();
  const review = page.getByRole("dialog", { name: "Review transfers" });
  await review.getByTestId("transfer-card").first().waitFor();
  for (const pair of await review.getByRole("button", { name: "Pair" }).all()) {
    expect(await pair.isDisabled()).toBe(true);
  }
  await page.keyboard.press("Escape");
  await review.waitFor({ state: "detached" });

  const filtered = listRequest();
  await page.getByRole("button", { name: "7 days" }).click();
  expect(paramsOf(await filtered).get("from")).toBe(await daysAgo(6));
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export" }).click();
  await page.getByRole("menuitem", { name: /JSON/ }).click();
  expect((await download).suggestedFilename()).toMatch(/^talvik-transactions-since-.*\.json$/);

  await openFromSidebar(page, "Rules");
  await page
    .getByRole("navigation", { name: "Categories" })
    .getByRole("button", { name: /^Coffee/ })
    .click();
  await page.getByRole("heading", { name: "Coffee" }).waitFor();
  const inert = (name: string) =>
    page
      .getByLabel(name, { exact: true })
      .evaluate((control) => control.closest("[inert]") !== null);
  expect(await inert("Category for Starbucks")).toBe(true);
  expect(await inert("Delete rule for Starbucks")).toBe(true);
  expect(await page.getByText("Couldn't complete that").count()).toBe(0);
});
