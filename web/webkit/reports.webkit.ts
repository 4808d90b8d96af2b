// The reports' month list, scrolled to the page's end: choosing a month removes the insights
// while it loads, and the page must keep its height so the list stays under the pointer. WebKit
// lays the page out in the middle of that update, so a hold that comes with it is too late.
import { expect, test } from "vitest";
import {
  aimAt,
  drawn,
  openFromSidebar,
  pressTwice,
  setViewport,
  shell,
  signInAs,
  type Target,
  until,
  visible,
  withShell,
} from "./shell";

withShell();

const months: Target = { role: "navigation", name: "Report months" };
const insights: Target = { role: "region", css: "[data-tour=report-insights]" };

test.each([
  { month: "March 2026", width: 1280, height: 800 },
  { month: "January 2026", width: 1280, height: 800 },
  { month: "March 2026", width: 900, height: 700 },
])(
  "pressed twice at $width px, $month is chosen and the month list stays where it was",
  async ({ month, width, height }) => {
    await setViewport(width, height);
    await signInAs("owner@talvik.test");
    await openFromSidebar("Reports");
    await visible(insights);
    // Scrolled to its end, a page that shortens is pulled down, and the list with it.
    await shell().executeScript(
      "const main = document.querySelector('main'); main.scrollTop = main.scrollHeight;",
    );
    const card: Target = { role: "button", hasText: month, within: months };
    const before = await aimAt(card);
    expect(
      await shell().executeScript(
        "const main = document.querySelector('main'); return main.scrollTop + main.clientHeight >= main.scrollHeight;",
      ),
    ).toBe(true);
    await pressTwice(card, "double");
    // Once the chosen month's insights are in, the page has its new height.
    const chosen = await until("the chosen month's insights", () =>
      shell().executeScript<string | null>(
        `const chosen = [...document.querySelectorAll('nav[aria-label="Report months"] > button[aria-current=true]')];
         const insights = document.querySelector("[data-tour=report-insights]");
         if (chosen.length !== 1 || !insights) return null;
         const month = chosen[0].querySelector("span").textContent.replace("MTD", "").trim();
         return insights.textContent.includes("· " + month) ? month : null;`,
      ),
    );
    await drawn();
    expect.soft(chosen).toBe(month);
    expect.soft(await aimAt(card)).toEqual(before);
  },
);
