import type { Locator, Page, Request } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { dateInputMessage } from "../src/ui/parsers";
import { oddFlagKey, streamIds } from "../stand-in/recurring.mjs";
import { afterAnswer } from "./browser";
import { openedFully } from "./panels";
import { open, planningSuite } from "./planningSession";
import { press } from "./presses";
import { asMember } from "./standIn";

type Box = { width: number; height: number };

const session = planningSuite(null);
let page: Page;
let errors: string[];
beforeEach(() => {
  ({ page, errors } = session);
});

const streamList = () => page.getByRole("navigation", { name: "Recurring streams" });

async function openRecurring(): Promise<void> {
  await open(page, "Recurring");
  await streamList()
    .getByRole("button", { name: /Netflix/ })
    .waitFor();
}

test("search narrows the list; the gone box shows cancelled and missing streams", async () => {
  await openRecurring();
  const search = page.getByLabel("Search recurring streams");
  await search.fill("  NETF ");
  await streamList().getByText("Going out · 1").waitFor();
  expect(await streamList().getByRole("button").count()).toBe(1);
  await search.fill("zzz");
  await streamList().getByText("No stream matches “zzz”.").waitFor();
  await search.fill("");
  // Planet Fitness is cancelled but still charging, so it stays; Hulu and The Atlantic are gone.
  await streamList()
    .getByRole("button", { name: /Planet Fitness/ })
    .waitFor();
  expect(await streamList().getByRole("button", { name: /Hulu/ }).count()).toBe(0);
  await page.getByLabel("Show 2 cancelled or gone").check();
  await streamList().getByRole("button", { name: /Hulu/ }).waitFor();
  await streamList()
    .getByRole("button", { name: /The Atlantic/ })
    .waitFor();
  expect(errors).toEqual([]);
});

test("a cut stream name slides left by its hidden width at 45 px a second while its row is hovered", async () => {
  await openRecurring();
  const row = streamList().getByRole("button", { name: /Spotify Premium/ });
  const line = row.getByText("Spotify Premium Family with a name long enough to slide", {
    exact: true,
  });
  const resting = await line.elementHandle();
  const hidden = await line.evaluate((el) => el.scrollWidth - el.clientWidth);
  expect(hidden).toBeGreaterThan(0);

  await row.hover();
  // A transition runs only on the line that was there unmoved; one drawn already moved jumps.
  await expect.poll(() => line.evaluate((el) => el.getAnimations().length)).toBe(1);
  const slide = await line.evaluate((el, before) => {
    const [transition] = el.getAnimations();
    const timing = transition?.effect?.getTiming();
    transition?.pause();
    if (transition) transition.currentTime = Number(timing?.duration) / 2;
    return {
      same: el === before,
      property: transition instanceof CSSTransition ? transition.transitionProperty : null,
      duration: timing?.duration,
      easing: timing?.easing,
      halfway: new DOMMatrix(getComputedStyle(el).transform).m41,
    };
  }, resting);
  expect(slide).toMatchObject({
    same: true,
    property: "transform",
    duration: Math.round((hidden / 45) * 1000),
    easing: "linear",
  });
  expect(slide.halfway).toBeCloseTo(-hidden / 2, 0);
  expect(errors).toEqual([]);
});

test("a flag on a stream whose id and key need escaping is dismissed and restored", async () => {
  await openRecurring();
  await streamList()
    .getByRole("button", { name: /Netflix/ })
    .click();
  const detail = page.getByRole("region", { name: "Netflix" });
  const row = detail.getByText(oddFlagKey).locator("..");
  const dismissed = page.waitForRequest(
    (r) => r.method() === "POST" && r.url().includes(encodeURIComponent(streamIds.netflix)),
  );
  await row.getByRole("button", { name: "Dismiss" }).click();
  await dismissed;
  await page.getByText("Dismissed").first().waitFor();
  const restored = page.waitForRequest(
    (r) =>
      r.method() === "DELETE" &&
      r
        .url()
        .endsWith(
          `/${encodeURIComponent(streamIds.netflix)}/dismiss/${encodeURIComponent(oddFlagKey)}`,
        ),
  );
  await detail.getByRole("button", { name: "Undo" }).click();
  await restored;
  await page.getByText("Restored").first().waitFor();
  await detail.getByRole("button", { name: "Dismiss" }).nth(1).waitFor();
  expect(errors).toEqual([]);
});

test("the cancellation dialog: Escape in its calendar keeps it open; saving marks the stream", async () => {
  await openRecurring();
  await streamList()
    .getByRole("button", { name: /Spotify/ })
    .click();
  await page.getByRole("button", { name: "Cancellation" }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("combobox", { name: "Status" }).click();
  await page.getByRole("option", { name: "Cancelling" }).click();
  await dialog.getByRole("button", { name: "Open the calendar" }).click();
  await dialog.getByRole("button", { name: "Next month" }).waitFor();
  await page.keyboard.press("Escape");
  expect(await dialog.getByRole("button", { name: "Next month" }).count()).toBe(0);
  expect(await dialog.isVisible()).toBe(true);
  await dialog.getByLabel("Last charge expected").fill("2026-03-31");
  await dialog.getByLabel("Note").fill("Cancelled online, #A-1");
  const saved = page.waitForRequest((r) => r.method() === "PATCH");
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await saved).postDataJSON()).toEqual({
    lifecycle: "CANCELLING",
    cancelEffective: "2026-03-31",
    cancelNote: "Cancelled online, #A-1",
  });
  await page.getByText("Marked as cancelling").waitFor();
  await page
    .getByRole("region", { name: /Spotify/ })
    .getByText("Cancelling")
    .first()
    .waitFor();
  await page.getByRole("button", { name: "Cancellation" }).click();
  await page.keyboard.press("Escape");
  await page.getByRole("dialog").waitFor({ state: "detached" });
});

test("a slow first load does not overwrite the reload that followed it", async () => {
  let first = true;
  let taken: (request: Request) => void = () => {};
  const answerTaken = new Promise<Request>((resolve) => {
    taken = resolve;
  });
  let release: () => void = () => {};
  const released = new Promise<void>((resolve) => {
    release = resolve;
  });
  let delivered: () => void = () => {};
  const deliveryTried = new Promise<void>((resolve) => {
    delivered = resolve;
  });
  await page.route("**/api/plaid/recurring", async (route) => {
    if (!first) return route.continue();
    first = false;
    // The answer is taken now and delivered late, after the household changed something.
    const response = await route.fetch();
    taken(route.request());
    await released;
    // The page may have cancelled the overtaken request meanwhile: then nobody takes the answer.
    await route.fulfill({ response }).catch(() => {});
    delivered();
  });
  await open(page, "Recurring");
  const slow = await answerTaken;
  const owner = await asMember("owner@talvik.test");
  const path = `/api/plaid/recurring/${encodeURIComponent(streamIds.netflix)}/dismiss`;
  expect((await owner(path, "POST", { flag: "price_increased" })).status).toBe(204);
  await page.getByRole("button", { name: "Refresh" }).click();
  await streamList()
    .getByRole("button", { name: /Netflix/ })
    .click();
  const detail = page.getByRole("region", { name: "Netflix" });
  await detail.getByRole("button", { name: "Undo" }).waitFor();
  release();
  await deliveryTried;
  const late = await slow.response();
  if (late) await afterAnswer(page, late);
  expect(await detail.getByRole("button", { name: "Undo" }).count()).toBe(1);
});

test("forecast: plan a payment, adjust a prediction and reset it, remove a planned entry", async () => {
  await openRecurring();
  const panel = page.getByRole("region", { name: "Next 30 days" });
  // The sum of the accounts comes first and plans nothing.
  await panel.getByText("Pick an account to plan a payment or deposit").waitFor();
  expect(
    await panel.getByRole("button", { name: "Plan a payment or deposit", exact: true }).count(),
  ).toBe(0);
  await panel.getByRole("combobox", { name: "Forecast account" }).click();
  const options = page.getByRole("option");
  expect(await options.allTextContents()).toEqual([
    "All cash accounts",
    "Chase · Total Checking ···4321",
    "Chase · Chase Savings ···9876",
  ]);
  await page.getByRole("option", { name: "Chase · Total Checking ···4321" }).click();

  await panel.getByRole("button", { name: "Plan a payment or deposit" }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByLabel("Name").fill("Car repair");
  await dialog.getByLabel("Amount").fill("120.50");
  const planned = page.waitForRequest((r) => r.method() === "PUT");
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await planned).postDataJSON()).toEqual({
    label: "Car repair",
    date: "2026-03-11",
    amountCents: -12_050,
  });
  await panel.getByRole("button", { name: "Edit Car repair" }).waitFor();

  await panel.getByRole("button", { name: "Adjust Wells Fargo mortgage" }).click();
  await dialog
    .getByText("Only this one occurrence changes. The stream keeps its schedule.")
    .waitFor();
  await dialog.getByLabel("Amount").fill("2000");
  await dialog.getByRole("button", { name: "Save" }).click();
  const adjusted = panel.getByRole("button", { name: "Edit Wells Fargo mortgage" });
  await adjusted.getByText("Adjusted").waitFor();
  await adjusted.click();
  await dialog.getByRole("button", { name: "Reset to predicted" }).click();
  await panel.getByRole("button", { name: "Adjust Wells Fargo mortgage" }).waitFor();

  await panel.getByRole("button", { name: "Edit Car registration" }).click();
  await dialog.getByRole("button", { name: "Remove" }).click();
  await page.getByText("Forecast entry removed").waitFor();
  await panel.getByRole("button", { name: "Edit Car registration" }).waitFor({ state: "detached" });
  expect(errors).toEqual([]);
});

const pressedWhileLeavingDate = [
  {
    control: "Cancel's upper part",
    target: (dialog: Locator) => dialog.getByRole("button", { name: "Cancel" }),
    spot: (box: Box) => ({ x: box.width / 2, y: 2 }),
    done: async (dialog: Locator) => {
      await dialog.waitFor({ state: "detached" });
    },
  },
  {
    control: "the calendar button's lower part",
    target: (dialog: Locator) => dialog.getByRole("button", { name: "Open the calendar" }),
    spot: (box: Box) => ({ x: box.width / 2, y: box.height - 2 }),
    done: async (dialog: Locator) => {
      await dialog.getByRole("button", { name: "Next month" }).waitFor();
      // The date's message still shows once the field is left.
      await dialog.getByRole("alert").getByText(dateInputMessage).waitFor();
    },
  },
];

test.each(
  pressedWhileLeavingDate.flatMap((press) => [1280, 900].map((width) => ({ ...press, width }))),
)(
  "forecast entry, $width px wide: with a date no calendar has, a held press on $control lands",
  async ({ target, spot, done, width }) => {
    await page.setViewportSize({ width, height: 700 });
    try {
      await openRecurring();
      const panel = page.getByRole("region", { name: "Next 30 days" });
      await panel.getByRole("combobox", { name: "Forecast account" }).click();
      await page.getByRole("option", { name: "Chase · Total Checking ···4321" }).click();
      await panel.getByRole("button", { name: "Edit Car registration" }).click();
      const dialog = page.getByRole("dialog");
      await openedFully(dialog);
      // Typed and not yet left: the message waits until the press takes the focus away.
      await dialog.getByLabel("Date").fill("2026-02-30");
      expect(await dialog.getByRole("alert").count()).toBe(0);
      const control = target(dialog);
      const box = await control.boundingBox();
      if (box === null) throw new Error("the control has no box");
      await press(control, { position: spot(box) });
      await done(dialog);
      expect(errors).toEqual([]);
    } finally {
      await page.setViewportSize({ width: 1280, height: 720 });
    }
  },
);
