// Lists in which one press takes a row out at once, without asking: a second press at the same
// spot a moment later, once the list has been loaded again, must not take out the row that
// would have moved up into the pressed one's place.
import type { Locator, Page, Request, Response } from "playwright-core";
import { afterEach, beforeEach, expect, test } from "vitest";
import { oddFlagKey, streamIds } from "../stand-in/recurring.mjs";
import { afterAnswer } from "./browser";
import { aimAt, press, pressAt, pressTwice, type Spot, secondPresses } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { asMember, delayNext } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(() => {
  page = session.page();
});
afterEach(async () => {
  await page.setViewportSize({ width: 1280, height: 720 });
});

const owner = "owner@talvik.test";

/** The first answer to a reload that follows the answer to a removal. */
function reloadAfterRemoval(
  isRemoval: (request: Request) => boolean,
  isReload: (request: Request) => boolean,
): Promise<Response> {
  return new Promise((resolve) => {
    let removed = false;
    const seen = (response: Response) => {
      if (isRemoval(response.request())) removed = true;
      else if (removed && isReload(response.request())) {
        page.off("response", seen);
        resolve(response);
      }
    };
    page.on("response", seen);
  });
}

type RemovalCase = {
  list: string;
  /**
   * Opens the list with `rows` rows to take out (two, or three where the case can make a third);
   * answers the buttons that take them out, top down, and names their rows.
   */
  open: (rows: number) => Promise<{ buttons: Locator[]; names: string[] }>;
  /** The most rows `open` can offer. */
  most: number;
  isRemoval: (request: Request) => boolean;
  isReload: (request: Request) => boolean;
  /** Whether the service still keeps each named row (a flag: not dismissed). */
  kept: (names: readonly string[]) => Promise<boolean[]>;
};

const path = (request: Request) => new URL(request.url()).pathname;

const cases: RemovalCase[] = [
  {
    list: "rules of a category",
    most: 3,
    open: async (count) => {
      // A third rule for the category, made as another device of the household would.
      if (count > 2)
        await (await asMember(owner))("/api/plaid/rules", "POST", {
          merchantKey: "peets-coffee",
          label: "Peets Coffee",
          category: "Coffee",
        });
      await openFromSidebar(page, "Rules");
      await page
        .getByRole("navigation", { name: "Categories" })
        .getByRole("button", { name: /^Coffee/ })
        .click();
      const deletes = page.getByRole("button", { name: /^Delete rule for / });
      await expect.poll(() => deletes.count()).toBe(count);
      const names = await deletes.evaluateAll((buttons) =>
        buttons.map((button) => button.ariaLabel?.replace("Delete rule for ", "") ?? ""),
      );
      const rule = (label: string) =>
        page.getByRole("button", { name: `Delete rule for ${label}`, exact: true });
      return { buttons: names.map(rule), names };
    },
    isRemoval: (r) => r.method() === "DELETE" && path(r).startsWith("/api/plaid/rules/"),
    isReload: (r) => r.method() === "GET" && path(r) === "/api/plaid/rules",
    kept: async (names) => {
      const call = await asMember(owner);
      const rules = (await (await call("/api/plaid/rules")).json()) as { label: string }[];
      const labels = rules.map((rule) => rule.label);
      return names.map((name) => labels.includes(name));
    },
  },
  {
    list: "pending invites of the household",
    most: 3,
    open: async (count) => {
      await page.getByRole("link", { name: "Settings", exact: true }).click();
      await page.getByRole("link", { name: "Household", exact: true }).click();
      const revoke = (email: string) =>
        page.getByRole("listitem").filter({ hasText: email }).getByRole("button", {
          name: "Revoke",
        });
      const names = ["grandpa@talvik.test", "cousin@talvik.test", "aunt@talvik.test"].slice(
        0,
        count,
      );
      for (const email of names.slice(1)) {
        await page.getByLabel("Invite someone").fill(email);
        await page.getByRole("button", { name: "Send invite" }).click();
        await revoke(email).waitFor();
      }
      return { buttons: names.map(revoke), names };
    },
    isRemoval: (r) => r.method() === "DELETE" && path(r).startsWith("/api/household/invites/"),
    isReload: (r) => r.method() === "GET" && path(r) === "/api/household",
    kept: async (names) => {
      const call = await asMember(owner);
      const household = (await (await call("/api/household")).json()) as {
        invites: { email: string }[];
      };
      const emails = household.invites.map((invite) => invite.email);
      return names.map((name) => emails.includes(name));
    },
  },
  {
    list: "flags of a stream",
    most: 2,
    open: async () => {
      await openFromSidebar(page, "Recurring");
      await page
        .getByRole("navigation", { name: "Recurring streams" })
        .getByRole("button", { name: /Netflix/ })
        .click();
      const detail = page.getByRole("region", { name: "Netflix" });
      const dismiss = (label: string) =>
        detail.getByText(label, { exact: true }).locator("..").getByRole("button", {
          name: "Dismiss",
        });
      expect(await detail.getByRole("button", { name: "Dismiss" }).count()).toBe(2);
      return {
        buttons: [dismiss("Price went up"), dismiss(oddFlagKey)],
        names: ["price_increased", oddFlagKey],
      };
    },
    isRemoval: (r) => r.method() === "POST" && path(r).endsWith("/dismiss"),
    isReload: (r) => r.method() === "GET" && path(r) === "/api/plaid/recurring",
    kept: async (names) => {
      const call = await asMember(owner);
      const overview = (await (await call("/api/plaid/recurring")).json()) as {
        streams: { id: string; flags: { key: string; dismissed: boolean }[] }[];
      };
      const netflix = overview.streams.find((stream) => stream.id === streamIds.netflix);
      const active = (key: string) =>
        netflix?.flags.find((flag) => flag.key === key)?.dismissed === false;
      return names.map(active);
    },
  },
];

const widths = [1280, 900];

test.each(cases.flatMap((removal) => widths.map((width) => ({ ...removal, width }))))(
  "$list, $width px wide: pressed twice at one spot, one row goes",
  async (removal) => {
    await page.setViewportSize({ width: removal.width, height: 700 });
    await signInAs(page, owner);
    const {
      buttons: [first, next],
      names,
    } = await removal.open(2);
    if (first === undefined || next === undefined) throw new Error("two rows to take out");
    const removals: Request[] = [];
    page.on("request", (request) => {
      if (removal.isRemoval(request)) removals.push(request);
    });
    const reloaded = reloadAfterRemoval(removal.isRemoval, removal.isReload);

    const spot: Spot = await press(first);
    // The second press comes once the list has been loaded again: by then the next row would
    // stand where the pressed one was.
    await afterAnswer(page, reloaded);
    await pressAt(page, spot, { clickCount: 2 });
    await page.mouse.move(spot.x, 5);

    // Once the pointer has gone the list closes up: the next row stands in the pressed one's place.
    await expect
      .poll(async () => {
        // A next row that a second press took out has no box to wait for.
        const box = await next.boundingBox({ timeout: 100 }).catch(() => null);
        return box !== null && box.y <= spot.y && spot.y < box.y + box.height;
      })
      .toBe(true);
    expect(removals.length).toBe(1);
    expect(await removal.kept(names)).toEqual([false, true]);
  },
);

// Removals in turn: a row taken out with one press, then the pointer moves straight down to the
// next row's button and presses it twice. Every emptied place stays while the pointer rests on
// the list, so the third row never slides under the pointer.
test.each(
  cases
    .filter((removal) => removal.most >= 3)
    .flatMap((removal) => secondPresses.map((second) => ({ ...removal, second }))),
)(
  "$list, in turn, second press $second: the first once, the next twice, two rows go",
  async (removal) => {
    // Tall enough for all three rows: the pointer moves down to the next one and nothing scrolls.
    await page.setViewportSize({ width: 1280, height: 1000 });
    await signInAs(page, owner);
    const {
      buttons: [first, next, third],
      names,
    } = await removal.open(3);
    if (first === undefined || next === undefined || third === undefined)
      throw new Error("three rows to take out");
    const removals: Request[] = [];
    page.on("request", (request) => {
      if (removal.isRemoval(request)) removals.push(request);
    });

    const firstReloaded = reloadAfterRemoval(removal.isRemoval, removal.isReload);
    const top: Spot = await press(first);
    await afterAnswer(page, firstReloaded);
    // Straight down to the next row's button, which has not moved.
    const spot = await aimAt(next);
    expect(spot.y).toBeGreaterThan(top.y);
    const nextReloaded = reloadAfterRemoval(removal.isRemoval, removal.isReload);
    await pressAt(page, spot);
    await afterAnswer(page, nextReloaded);
    await pressAt(page, spot, { clickCount: removal.second === "double" ? 2 : 1 });
    await page.mouse.move(top.x, 5);

    // Once the pointer has gone the list closes up: the third row stands in the first one's place.
    await expect
      .poll(async () => {
        const box = await third.boundingBox({ timeout: 100 }).catch(() => null);
        return box !== null && box.y <= top.y && top.y < box.y + box.height;
      })
      .toBe(true);
    expect(removals.length).toBe(2);
    expect(await removal.kept(names)).toEqual([false, false, true]);
  },
);

// The service answers the removal at once and the reload late: a second press in between would
// reach the same rule again, the service would answer "not found" and the page show an error.
test.each(secondPresses)(
  "a rule's delete pressed twice before the list is loaded again (second press %s) deletes it once, quietly",
  async (second) => {
    const rules = cases[0];
    if (rules === undefined) throw new Error("the rules case");
    await signInAs(page, owner);
    const {
      buttons: [first],
      names,
    } = await rules.open(2);
    if (first === undefined) throw new Error("a rule to delete");
    const removals: Request[] = [];
    page.on("request", (request) => {
      if (rules.isRemoval(request)) removals.push(request);
    });
    await delayNext("/api/plaid/rules", 1_500);
    const reloaded = reloadAfterRemoval(rules.isRemoval, rules.isReload);
    await pressTwice(first, { second });
    await afterAnswer(page, reloaded);
    expect(removals.length).toBe(1);
    expect(await page.getByText("Couldn't complete that").count()).toBe(0);
    expect(await rules.kept(names)).toEqual([false, true]);
  },
);
