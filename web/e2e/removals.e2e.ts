// Lists in which one press takes a row out at once, without asking: a second press at the same
// spot a moment later, once the list has been loaded again, must not take out the row that
// would have moved up into the pressed one's place.
import type { Locator, Page, Request, Response } from "playwright-core";
import { afterEach, beforeEach, expect, test } from "vitest";
import { oddFlagKey, streamIds } from "../stand-in/recurring.mjs";
import { afterAnswer } from "./browser";
import { press, pressAt, type Spot } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { asMember } from "./standIn";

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

type Names = [first: string, next: string];

type RemovalCase = {
  list: string;
  /** Opens the list; answers the buttons that take out its first row and the next, and names both. */
  open: () => Promise<{ first: Locator; next: Locator; names: Names }>;
  isRemoval: (request: Request) => boolean;
  isReload: (request: Request) => boolean;
  /** Whether the service still keeps each of the two rows (a flag: not dismissed). */
  kept: (names: Names) => Promise<[boolean, boolean]>;
};

const path = (request: Request) => new URL(request.url()).pathname;

const cases: RemovalCase[] = [
  {
    list: "rules of a category",
    open: async () => {
      await openFromSidebar(page, "Rules");
      await page
        .getByRole("navigation", { name: "Categories" })
        .getByRole("button", { name: /^Coffee/ })
        .click();
      const deletes = page.getByRole("button", { name: /^Delete rule for / });
      expect(await deletes.count()).toBe(2);
      const [first, next] = await deletes.evaluateAll((buttons) =>
        buttons.map((button) => button.ariaLabel?.replace("Delete rule for ", "") ?? ""),
      );
      const rule = (label = "") =>
        page.getByRole("button", { name: `Delete rule for ${label}`, exact: true });
      return { first: rule(first), next: rule(next), names: [first ?? "", next ?? ""] };
    },
    isRemoval: (r) => r.method() === "DELETE" && path(r).startsWith("/api/plaid/rules/"),
    isReload: (r) => r.method() === "GET" && path(r) === "/api/plaid/rules",
    kept: async ([first, next]) => {
      const call = await asMember(owner);
      const rules = (await (await call("/api/plaid/rules")).json()) as { label: string }[];
      const labels = rules.map((rule) => rule.label);
      return [labels.includes(first), labels.includes(next)];
    },
  },
  {
    list: "pending invites of the household",
    open: async () => {
      await page.getByRole("link", { name: "Settings", exact: true }).click();
      await page.getByRole("link", { name: "Household", exact: true }).click();
      const row = (email: string) => page.getByRole("listitem").filter({ hasText: email });
      await page.getByLabel("Invite someone").fill("cousin@talvik.test");
      await page.getByRole("button", { name: "Send invite" }).click();
      await row("cousin@talvik.test").getByRole("button", { name: "Revoke" }).waitFor();
      return {
        first: row("grandpa@talvik.test").getByRole("button", { name: "Revoke" }),
        next: row("cousin@talvik.test").getByRole("button", { name: "Revoke" }),
        names: ["grandpa@talvik.test", "cousin@talvik.test"],
      };
    },
    isRemoval: (r) => r.method() === "DELETE" && path(r).startsWith("/api/household/invites/"),
    isReload: (r) => r.method() === "GET" && path(r) === "/api/household",
    kept: async ([first, next]) => {
      const call = await asMember(owner);
      const household = (await (await call("/api/household")).json()) as {
        invites: { email: string }[];
      };
      const emails = household.invites.map((invite) => invite.email);
      return [emails.includes(first), emails.includes(next)];
    },
  },
  {
    list: "flags of a stream",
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
        first: dismiss("Price went up"),
        next: dismiss(oddFlagKey),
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
      return [active(names[0]), active(names[1])];
    },
  },
];

const widths = [1280, 900];

test.each(cases.flatMap((removal) => widths.map((width) => ({ ...removal, width }))))(
  "$list, $width px wide: pressed twice at one spot, one row goes",
  async (removal) => {
    await page.setViewportSize({ width: removal.width, height: 700 });
    await signInAs(page, owner);
    const { first, next, names } = await removal.open();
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
