// What a press opens appears under the pointer: a second press at the same spot a moment later,
// counted by WebKitGTK as a double-click's second click or (after the desktop's double-click time)
// as a click of its own, must not close what the first press opened nor throw away its input.
import { beforeEach, expect, test } from "vitest";
import {
  aimAt,
  click,
  count,
  drawn,
  fill,
  openFromSidebar,
  pressTwice,
  type SecondPress,
  setViewport,
  signInAs,
  type Target,
  visible,
  withShell,
} from "./shell";

withShell();
beforeEach(async () => {
  await signInAs("owner@talvik.test");
});

const seconds: SecondPress[] = ["double", "single"];

test.each(seconds)(
  "+ Add goal pressed twice, the second a %s click, leaves New goal open",
  async (second) => {
    await openFromSidebar("Savings");
    await pressTwice({ role: "button", name: "+ Add goal" }, second);
    await visible({ role: "dialog", name: "New goal" });
    await drawn();
    expect(await count({ role: "dialog", name: "New goal" })).toBe(1);
  },
);

test.each(seconds)(
  "a transaction row pressed twice, the second a %s click, leaves its drawer open",
  async (second) => {
    await setViewport(1280, 760);
    await openFromSidebar("Transactions");
    await visible({ role: "main", hasText: "Showing 1–25 of" });
    const netflix: Target = { role: "row", hasText: "Netflix" };
    await visible(netflix);
    // Aimed at its merchant: the row's left edge holds the selection checkbox.
    await pressTwice(netflix, second, { x: 120, y: 16 });
    const drawer: Target = { role: "dialog", name: "Transaction details" };
    await visible({ role: "button", name: "Close details" });
    await drawn();
    expect(await count({ role: "button", name: "Close details" })).toBe(1);
    expect(await (await visible(drawer)).getAttribute("class")).not.toContain("slide-out-right");
  },
);

const wizard: Target = { role: "dialog", name: "New account" };

test.each([
  { width: 1280, height: 800, second: "double" },
  { width: 1280, height: 800, second: "single" },
  { width: 900, height: 700, second: "single" },
] as const)(
  "the new-account wizard's Next pressed twice at $width px, the second a $second click, keeps the wizard and what was typed",
  async ({ width, height, second }) => {
    await setViewport(width, height);
    await openFromSidebar("Accounts");
    const property: Target = { role: "region", name: "Property" };
    await click({ role: "button", name: "Add Property", within: property });
    await fill({ role: "textbox", name: /^Name/, within: wizard }, "Lake cabin");
    await fill({ role: "textbox", name: /^Current value/, within: wizard }, "350000");
    await aimAt({ role: "dialog", name: "New account" });
    await pressTwice({ role: "button", name: "Next", within: wizard }, second);
    await visible({ role: "dialog", name: "New account", hasText: "Step 3 of 3" });
    await drawn();
    expect(await count(wizard)).toBe(1);
    // What was typed is still there: back to the named and valued step.
    await click({ role: "button", name: "Back", within: wizard });
    const name = await visible({ role: "textbox", name: /^Name/, within: wizard });
    expect(await name.getAttribute("value")).toBe("Lake cabin");
  },
);
