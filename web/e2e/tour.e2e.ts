import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { tourSteps } from "../src/tour/tourSteps";
import { appOrigin, standInOrigin } from "./ports";
import { pressTwice, secondPresses } from "./presses";
import { signInAs, withBrowserPage } from "./session";
import { standInHook } from "./standIn";

const owner = "owner@talvik.test";
const session = withBrowserPage();
let page: Page;
let pageErrors: string[];

beforeEach(async () => {
  page = session.page();
  pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(error.message));
  await standInHook("tour", { completed: false, email: owner });
});

afterEach(() => {
  expect(pageErrors).toEqual([]);
});

type Sent = { method: string; path: string };

/** Requests that leave the page for the stand-in, from now on. */
function requestsToStandIn(): Sent[] {
  const sent: Sent[] = [];
  page.on("request", (request) => {
    const url = new URL(request.url());
    if (url.origin === standInOrigin) sent.push({ method: request.method(), path: url.pathname });
  });
  return sent;
}

/** Paths the demonstration data answers in the page. */
const demoPath =
  /^\/api\/(plaid\/(items|manual\/accounts|transactions|transactions\/pairs\/review|balances\/history|insights\/(cash-flow|commitments|pace)|budgets|categories|categories\/detail|rules|merchants|savings|debts|recurring|forecast)|reports\/(months|monthly\/\d{4}-\d{2}\/(insights|pdf)))$/;

async function tourCompleted(): Promise<boolean> {
  const answer = await fetch(`${standInOrigin}/__test/tour?email=${encodeURIComponent(owner)}`);
  return ((await answer.json()) as { completed: boolean }).completed;
}

const overlay = () => page.locator("[data-tour-overlay]");
const counter = (step: number) => overlay().getByText(`${step} of 14`, { exact: true });
const pageDialog = () => page.locator('[role="dialog"]:not([data-tour-overlay])');
const connections = () => page.getByRole("region", { name: "Accounts" });
const next = () => overlay().getByRole("button", { name: "Next" }).click();

/** What each step's page must carry for its highlight and demonstration, by step number. */
const markers: Record<number, readonly string[]> = {
  2: ["net-worth", "range-1m", "range-3m", "range-1y", "range-all"],
  3: ["activity", '[aria-label="Search recent activity"]'],
  4: ["insights"],
  5: ["accounts", '[data-tour="add-account"] button[aria-haspopup="menu"]'],
  6: ["transactions", '[aria-label="Search transactions"]'],
  7: ["budgets", '[aria-label="Previous month"]', "current-month"],
  8: ["savings", "add-goal"],
  9: ["debts", "strategy-AVALANCHE", "strategy-SNOWBALL", "strategy-CUSTOM"],
  10: ["rules", '[aria-label="Categories"] button'],
  11: ["recurring", '[aria-label="Search recurring streams"]'],
  12: ["reports", '[aria-label="Report months"] > button:nth-of-type(2)'],
  13: ["report-insights"],
};

/** A marker as written above: a bare name is a `data-tour` or `data-demo` value. */
function selectorOf(marker: string): string {
  if (marker.startsWith("[")) return marker;
  return `[data-tour="${marker}"], [data-demo="${marker}"]`;
}

/** The first bytes of the report the reports page embeds, or "" while it shows none. */
function shownReportStart(): Promise<string> {
  return page.evaluate(async () => {
    const data = document.querySelector('object[type="application/pdf"]')?.getAttribute("data");
    try {
      const body = await (await fetch(data?.split("#")[0] ?? "")).arrayBuffer();
      return new TextDecoder().decode(body.slice(0, 5));
    } catch {
      return "";
    }
  });
}

/** Two frames after the last input: what a press changed has been drawn. */
function nextFrames(): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(() => resolve())),
      ),
  );
}

async function expectStep(step: number): Promise<void> {
  await counter(step).waitFor();
  const { route, title } = tourSteps[step - 1] ?? { route: "", title: "" };
  expect(await overlay().getAttribute("aria-label")).toBe(title);
  await page.waitForURL(`${appOrigin}${route}`);
  for (const marker of markers[step] ?? []) {
    await page.locator(selectorOf(marker)).first().waitFor({ state: "attached" });
  }
}

describe("product tour", () => {
  test("a first-time member walks the tour on demonstration data; Done hands the pages back", async () => {
    const tourAnswer = page.waitForResponse((r) => r.url().endsWith("/api/profile/tour"));
    await signInAs(page, owner);
    await tourAnswer;
    await overlay().getByRole("heading", { name: "Welcome to Talvik" }).waitFor();
    const sent = requestsToStandIn();
    await expectStep(1);

    // The dashboard under the overlay shows the demonstration household.
    await connections()
      .getByRole("link", { name: /^American Express/ })
      .waitFor();
    const rows = (await connections().getByRole("link").allTextContents()).join("\n");
    expect(rows).toMatch(/Chase.*2 accounts/);
    expect(rows).not.toContain("Wells Fargo");

    // Writes are answered in the page; the household, notification and tour calls go out.
    const calls = await page.evaluate(async (api) => {
      const write = await fetch(`${api}/api/plaid/rules`, { method: "POST" });
      const household = await fetch(`${api}/api/household`);
      const notifications = await fetch(`${api}/api/notifications`);
      return {
        write: { status: write.status, body: await write.json() },
        reads: [household.status, notifications.status],
      };
    }, standInOrigin);
    expect(calls.write).toEqual({ status: 200, body: {} });
    expect(sent).not.toContainEqual({ method: "POST", path: "/api/plaid/rules" });
    expect(calls.reads).toEqual([401, 401]);
    expect(sent).toContainEqual({ method: "GET", path: "/api/household" });
    expect(sent).toContainEqual({ method: "GET", path: "/api/notifications" });

    const pdfs: { url: string; contentType: string }[] = [];
    page.on("response", (r) => {
      if (!r.url().endsWith("/api/reports/demo/pdf")) return;
      pdfs.push({ url: r.url(), contentType: r.headers()["content-type"] ?? "" });
    });
    for (let step = 1; step <= 14; step++) {
      await expectStep(step);
      if (step === 5) {
        // The demonstration opens the manual account dialog and types a name; Next while it is
        // open closes it with the tour's own Escape, which does not end the tour.
        await pageDialog().locator('[data-demo="manual-next"]').waitFor();
        await page.waitForFunction(
          () =>
            document.querySelector<HTMLInputElement>(
              '[role="dialog"]:not([data-tour-overlay]) input',
            )?.value === "Cash wallet",
        );
      }
      // The report shown is the document the stand-in sent (the demonstration may switch months).
      if (step === 12) await expect.poll(shownReportStart).toBe("%PDF-");
      if (step < 14) await next();
      if (step === 5) {
        await counter(6).waitFor();
        await pageDialog().waitFor({ state: "detached" });
      }
    }
    // The reports step's document comes from the stand-in.
    const [pdfAnswer] = pdfs;
    if (!pdfAnswer) throw new Error("the reports step asked for no document");
    expect(pdfAnswer.url.startsWith(standInOrigin)).toBe(true);
    expect(pdfAnswer.contentType).toMatch(/^application\/pdf/);

    const fill = overlay().locator('[aria-hidden="true"] > [style*="width"]');
    expect(await fill.getAttribute("style")).toMatch(/width: 100%/);
    expect(await overlay().getByRole("button").allTextContents()).toEqual([
      "Done",
      "Connect your first account",
    ]);
    expect(sent.filter((request) => demoPath.test(request.path))).toEqual([]);
    const completion = page.waitForResponse((r) => r.url().endsWith("/api/profile/tour/complete"));
    await overlay().getByRole("button", { name: "Done" }).click();
    expect((await completion).status()).toBe(200);
    await overlay().waitFor({ state: "detached" });
    expect(await tourCompleted()).toBe(true);
    expect(sent).toContainEqual({ method: "POST", path: "/api/profile/tour/complete" });

    // Live again: the household's own connections.
    await connections()
      .getByRole("link", { name: /^Wells Fargo/ })
      .waitFor();

    const again = page.waitForResponse((r) => r.url().endsWith("/api/profile/tour"));
    await signInAs(page, owner);
    expect(await (await again).json()).toEqual({ completed: true });
    await connections()
      .getByRole("link", { name: /^Wells Fargo/ })
      .waitFor();
    expect(await overlay().count()).toBe(0);
  });

  test("Escape ends the tour, going back in history is undone, and the profile shows it again", async () => {
    await signInAs(page, owner);
    await expectStep(1);
    for (let step = 1; step < 5; step++) await next();
    await expectStep(5);

    await page.goBack();
    await page.waitForURL(`${appOrigin}/accounts`);
    await expectStep(5);

    await page.keyboard.press("Escape");
    await overlay().waitFor({ state: "detached" });
    await expect.poll(tourCompleted).toBe(true);

    await page.getByRole("link", { name: "Settings" }).click();
    await page.getByRole("button", { name: "Show the tour again" }).click();
    await expectStep(1);
    await page.waitForURL(`${appOrigin}/`);
  });

  test.each(secondPresses)(
    "Back pressed twice on step 2 (second press %s) returns to step 1 and leaves the tour running",
    async (second) => {
      await page.setViewportSize({ width: 900, height: 700 });
      await signInAs(page, owner);
      await expectStep(1);
      // Step 1 offers no Back: nothing a person or the keyboard can reach.
      expect(await overlay().getByRole("button", { name: "Back" }).count()).toBe(0);
      await next();
      await expectStep(2);
      const skip = await overlay().getByRole("button", { name: "Skip tour" }).boundingBox();

      // The second press lands where Back stood, which step 1 leaves empty.
      await pressTwice(overlay().getByRole("button", { name: "Back" }), { second });
      await nextFrames();
      expect(await overlay().count()).toBe(1);
      await expectStep(1);
      expect(await overlay().getByRole("button", { name: "Skip tour" }).boundingBox()).toEqual(
        skip,
      );
      expect(await overlay().count()).toBe(1);
      expect(await tourCompleted()).toBe(false);
      await next();
      await expectStep(2);
    },
  );
});
