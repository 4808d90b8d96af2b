// A control pressed twice at one spot as a person presses a stepper or a button that grows a
// list: both presses reach that control and do its work twice, never what slid into its place,
// and a removal takes out one row, not the next one that moves up.
import { expect, test } from "vitest";
import { asMember } from "../e2e/standIn";
import {
  click,
  count,
  drawn,
  openFromSidebar,
  pressTwice,
  recordCalls,
  type SecondPress,
  setViewport,
  shell,
  signInAs,
  type Target,
  until,
  visible,
  withShell,
} from "./shell";

withShell();

const owner = "owner@talvik.test";
const seconds: SecondPress[] = ["double", "single"];

test.each(seconds)(
  "a rule's delete pressed twice, the second a %s click, deletes that rule alone",
  async (second) => {
    await signInAs(owner);
    await openFromSidebar("Rules");
    await click({
      role: "button",
      name: /^Coffee/,
      within: { role: "navigation", name: "Categories" },
    });
    const deletes: Target = { role: "button", name: /^Delete rule for / };
    await visible(deletes);
    expect(await count(deletes)).toBe(2);
    const [first, next] = await shell().executeScript<string[]>(
      `return [...document.querySelectorAll('[aria-label^="Delete rule for "]')].map((b) => b.getAttribute("aria-label").replace("Delete rule for ", ""));`,
    );
    const calls = await recordCalls();
    await pressTwice({ role: "button", name: `Delete rule for ${first}` }, second);
    // Settled once the removal and the reload after it have answered.
    const settled = await until("the removal and the reload after it", async () => {
      const seen = await calls();
      const removal = seen.findIndex((c) => c.call.startsWith("DELETE /api/plaid/rules/"));
      const reload = seen.findIndex((c, i) => i > removal && c.call === "GET /api/plaid/rules");
      return removal >= 0 && reload >= 0 && seen.every((c) => c.done) && seen;
    });
    await drawn();
    const removals = (await calls()).filter((c) => c.call.startsWith("DELETE "));
    expect(removals.length, JSON.stringify(settled)).toBe(1);
    const rules = (await (await (await asMember(owner))("/api/plaid/rules")).json()) as {
      label: string;
    }[];
    const labels = rules.map((rule) => rule.label);
    expect([labels.includes(first ?? ""), labels.includes(next ?? "")]).toEqual([false, true]);
  },
);

test.each(seconds.map((second) => ({ button: "+$100", second })))(
  "$button pressed twice, the second a $second click, from a saved 200 leaves 400",
  async ({ button, second }) => {
    // The household's own debts, with an extra of $200 a month saved.
    const call = await asMember(owner);
    const saved = await call("/api/plaid/debts/plan", "PUT", {
      strategy: "AVALANCHE",
      extraCents: 20_000,
      order: [],
      minimumOnly: [],
    });
    expect(saved.status).toBe(200);
    await signInAs(owner);
    await openFromSidebar("Debts");
    const extra: Target = { role: "textbox", name: "Extra a month" };
    const value = async () => (await visible(extra)).getAttribute("value");
    await until("the saved extra", async () => (await value()) === "200");
    await pressTwice({ role: "button", name: button }, second);
    await until("two steps of $100", async () => (await value()) === "400");
    await drawn();
    expect(await value()).toBe("400");
  },
);

test.each([
  { width: 1280, second: "double" },
  { width: 1280, second: "single" },
  { width: 900, second: "single" },
] as const)(
  "Add part pressed twice in the split editor at $width px, the second a $second click, adds two parts and opens no list",
  async ({ width, second }) => {
    await setViewport(width, 700);
    await signInAs(owner);
    await openFromSidebar("Transactions");
    await visible({ role: "main", hasText: "Showing 1–25 of" });
    const drawer: Target = { role: "dialog", name: "Transaction details" };
    await click({ role: "row", hasText: "Bob's" });
    await click({ role: "button", name: "Split transaction", within: drawer });
    await visible({ role: "textbox", name: "Part 2 amount", within: drawer });
    await pressTwice({ role: "button", name: "Add part", within: drawer }, second);
    await drawn();
    expect(await count({ role: "listbox" })).toBe(0);
    expect(await count({ role: "textbox", name: /^Part \d+ amount$/, within: drawer })).toBe(4);
  },
);
