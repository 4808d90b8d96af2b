import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { aimAt, pressTwice, secondPresses } from "./presses";
import { openFromSidebar, signInAs, withBrowserPage } from "./session";
import { failNext } from "./standIn";

const session = withBrowserPage();
let page: Page;
beforeEach(async () => {
  page = session.page();
  await signInAs(page, "owner@talvik.test");
  await openFromSidebar(page, "Reports");
});

const monthButtons = () =>
  page.getByRole("navigation", { name: "Report months" }).locator(":scope > button");
const preview = () => page.getByRole("region", { name: "Report preview" });
const insights = () => page.locator("[data-tour=report-insights]");

/** "September 2026" of a month button's first line. */
async function titleOf(index: number): Promise<string> {
  const text = (await monthButtons().nth(index).locator("span").first().textContent()) ?? "";
  return text.replace("MTD", "").trim();
}

test("the newest month is selected, its PDF embedded and saved under the month's name", async () => {
  await monthButtons().first().waitFor();
  expect(await monthButtons().first().getAttribute("aria-current")).toBe("true");
  expect(await monthButtons().first().textContent()).toContain("MTD");
  const title = await titleOf(0);
  await preview().locator('object[type="application/pdf"]').waitFor({ state: "attached" });
  expect(await preview().locator("object").getAttribute("aria-label")).toBe(`${title} report`);
  await insights()
    .getByText(new RegExp(`insights? · ${title}$`))
    .waitFor();

  const download = page.waitForEvent("download");
  await preview().getByRole("link", { name: "Download PDF" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe(`talvik-${title.toLowerCase().replace(" ", "-")}.pdf`);
});

test("another month loads its own document and insights; a failing PDF leaves the insights", async () => {
  await preview().locator("object").waitFor({ state: "attached" });
  const firstUrl = await preview().locator("object").getAttribute("data");

  await monthButtons().nth(1).click();
  const second = await titleOf(1);
  await preview().getByRole("heading", { name: second }).waitFor();
  await preview().locator(`object[aria-label="${second} report"]`).waitFor({ state: "attached" });
  expect(await preview().locator("object").getAttribute("data")).not.toBe(firstUrl);
  await insights()
    .getByText(new RegExp(`insights? · ${second}$`))
    .waitFor();
  await insights().getByText("Budget & savings recap").waitFor();

  const third = await titleOf(2);
  const [name = "", year = ""] = third.split(" ");
  const number = new Date(`${name} 1, 2000`).getMonth() + 1;
  const month = `${year}-${String(number).padStart(2, "0")}`;
  await failNext(`/api/reports/monthly/${month}/pdf`);
  await monthButtons().nth(2).click();
  await preview().getByText("HTTP 500").waitFor();
  await insights()
    .getByText(new RegExp(`insights? · ${third}$`))
    .waitFor();
  expect(await preview().getByRole("link", { name: "Download PDF" }).count()).toBe(0);
});

test.each(
  [
    { month: "March 2026", width: 1280, height: 800 },
    { month: "January 2026", width: 1280, height: 800 },
    { month: "March 2026", width: 1280, height: 700 },
    { month: "March 2026", width: 900, height: 700 },
  ].flatMap((size) => secondPresses.map((second) => ({ ...size, second }))),
)(
  "pressed twice ($second) at $width×$height, $month is chosen and the month list stays where it was while it loads",
  async ({ month, width, height, second }) => {
    await page.setViewportSize({ width, height });
    await insights().waitFor();
    // Scrolled to its end, a page that shortens is pulled down, and the list with it.
    await page.locator("main").evaluate((main) => {
      main.scrollTop = main.scrollHeight;
    });
    const card = monthButtons().filter({ hasText: month });
    await aimAt(card);
    const atEnd = () =>
      page
        .locator("main")
        .evaluate((main) => main.scrollTop + main.clientHeight >= main.scrollHeight);
    expect(await atEnd()).toBe(true);
    const before = await card.boundingBox();
    await pressTwice(card, { second });
    expect(await card.boundingBox()).toEqual(before);
    await insights()
      .getByText(new RegExp(`insights? · ${month}$`))
      .waitFor();
    expect(await card.boundingBox()).toEqual(before);
    const chosen = monthButtons().and(page.locator("[aria-current=true]"));
    expect(await chosen.allTextContents()).toEqual([expect.stringContaining(month)]);
  },
);
