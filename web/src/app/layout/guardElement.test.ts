import { afterEach, expect, test } from "vitest";
import { guardElement } from "./guardElement";

function page(html: string): HTMLElement {
  const root = document.createElement("div");
  root.innerHTML = html;
  document.body.append(root);
  return root;
}

// Ids repeat between cases; each starts with an empty page.
afterEach(() => document.body.replaceChildren());

const byId = (root: HTMLElement, id: string) => root.querySelector(`#${id}`);

test("disables write-coloured buttons and marked controls, skips writable areas, restores exactly", () => {
  const root = page(`
    <button id="primary" class="px-2 bg-accent">Save</button>
    <button id="danger" class="bg-negative">Delete</button>
    <button id="soft" class="bg-accent-soft">Soft</button>
    <button id="tinted" class="bg-negative/10">Tinted</button>
    <button id="own" class="bg-accent" disabled>Already off</button>
    <div id="writes" data-writes><input /></div>
    <div id="inert" data-writes inert></div>
    <section data-writable><button id="settings" class="bg-accent">Save profile</button><span id="inner" data-writes></span></section>
  `);
  const guard = guardElement(root);
  const button = (id: string) => byId(root, id) as HTMLButtonElement;
  expect(["primary", "danger"].map((id) => button(id).disabled)).toEqual([true, true]);
  expect(["soft", "tinted", "settings"].map((id) => button(id).disabled)).toEqual([
    false,
    false,
    false,
  ]);
  expect(byId(root, "writes")?.hasAttribute("inert")).toBe(true);
  expect(byId(root, "inner")?.hasAttribute("inert")).toBe(false);

  guard.stop();
  expect(["primary", "danger"].map((id) => button(id).disabled)).toEqual([false, false]);
  expect(button("own").disabled).toBe(true);
  expect(byId(root, "writes")?.hasAttribute("inert")).toBe(false);
  expect(byId(root, "inert")?.hasAttribute("inert")).toBe(true);
});

test("covers controls a page adds later", async () => {
  const root = page("");
  const guard = guardElement(root);
  root.insertAdjacentHTML("beforeend", '<button id="late" class="bg-accent">Add</button>');
  await Promise.resolve();
  expect((byId(root, "late") as HTMLButtonElement).disabled).toBe(true);
  guard.stop();
});

test.each([
  ["enables a control the guard turned off", "enable", "#save"],
  ["enables a control it had turned off itself", "enable", "#own"],
  ["gives a plain button the write colour", "colour", "#plain"],
  ["marks a control as writing", "mark", "#field"],
])("keeps controls off when a page later %s", async (_name, change, selector) => {
  const root = page(`
    <button id="save" class="bg-accent">Save</button>
    <button id="own" class="bg-accent" disabled>Save later</button>
    <button id="plain">Pair</button>
    <input id="field" />
  `);
  const guard = guardElement(root);
  const target = root.querySelector(selector) as HTMLButtonElement | HTMLInputElement;
  if (change === "enable") target.disabled = false;
  if (change === "colour") target.classList.add("bg-accent");
  if (change === "mark") target.setAttribute("data-writes", "");
  await new Promise((resolve) => setTimeout(resolve, 0));
  const off = target instanceof HTMLButtonElement ? target.disabled : target.hasAttribute("inert");
  expect(off).toBe(true);
  guard.stop();
  expect(target instanceof HTMLButtonElement ? target.disabled : target.hasAttribute("inert")).toBe(
    false,
  );
});
