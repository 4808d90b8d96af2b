import type { Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { planningSuite } from "./planningSession";
import { failNext } from "./standIn";

const session = planningSuite("Savings", (p) => p.getByText("Emergency fund").waitFor());
let page: Page;
let errors: string[];
beforeEach(() => {
  ({ page, errors } = session);
});

const names = () => page.locator("ol > li").locator("span.truncate").allTextContents();

async function rowAction(goal: string, action: string): Promise<void> {
  await page.getByRole("button", { name: `Actions for ${goal}` }).click();
  await page.getByRole("menuitem", { name: action }).click();
}

test("add a goal and edit another; Escape in the date calendar keeps the dialog", async () => {
  await page.getByRole("button", { name: "+ Add goal" }).click();
  const dialog = page.getByRole("dialog", { name: "New goal" });
  await dialog.getByRole("button", { name: "Add goal" }).click();
  await dialog.getByText("Give the goal a name.").waitFor();
  await dialog.getByLabel("Name").fill("Bike");
  await dialog.getByLabel("Target", { exact: true }).fill("900");
  await dialog.getByRole("button", { name: "Open the calendar" }).click();
  await page.keyboard.press("Escape");
  expect(await dialog.isVisible()).toBe(true);
  await dialog.getByRole("button", { name: "Add goal" }).click();
  await page.getByText("Goal saved").waitFor();
  expect(await names()).toContain("Bike");

  await rowAction("Japan trip", "Edit goal…");
  const edit = page.getByRole("dialog", { name: "Edit goal" });
  expect(await edit.getByLabel("Target", { exact: true }).inputValue()).toBe("8,000");
  await edit.getByLabel("Name").fill("Japan in spring");
  await edit.getByRole("button", { name: "Save" }).click();
  await edit.waitFor({ state: "detached" });
  expect((await names())[1]).toBe("Japan in spring");
  expect(errors).toEqual([]);
});

test("moving a goal reorders at once; a refused move puts the order back", async () => {
  await page.getByRole("button", { name: "Move Kitchen refresh up" }).click();
  await page.getByText("Order saved").waitFor();
  expect(await names()).toEqual(["Emergency fund", "Japan trip", "Kitchen refresh", "New roof"]);
  expect(await page.getByRole("button", { name: "Move Emergency fund up" }).isDisabled()).toBe(
    true,
  );
  await failNext("/api/plaid/savings/goals/order", 500, "No");
  await page.getByRole("button", { name: "Move New roof up" }).click();
  await page.getByText("Couldn't complete that").waitFor();
  expect(await names()).toEqual(["Emergency fund", "Japan trip", "Kitchen refresh", "New roof"]);
});

test("a goal is deleted after confirming", async () => {
  await rowAction("Kitchen refresh", "Delete");
  const confirm = page.getByRole("dialog", { name: "Delete Kitchen refresh?" });
  await confirm.getByText("The goal goes away. The money stays where it is.").waitFor();
  await confirm.getByRole("button", { name: "Delete" }).click();
  await page.getByText("Goal deleted").waitFor();
  expect(await names()).toEqual(["Emergency fund", "Japan trip", "New roof"]);
});

test("the pool dialog sends the accounts first checked, then those checked later", async () => {
  await page.getByRole("button", { name: "2 of 3" }).click();
  const dialog = page.getByRole("dialog", { name: "Savings accounts" });
  await dialog.getByText("$32,900.00").waitFor();
  await dialog.getByLabel(/Total Checking/).check();
  await dialog.getByText("$37,720.15").waitFor();
  const saved = page.waitForRequest((r) => r.method() === "PUT");
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await saved).postDataJSON()).toEqual({
    accountIds: ["acc-chase-savings", "acc-ally-savings", "acc-chase-checking"],
  });
  await page.getByRole("button", { name: "3 of 3" }).waitFor();
  expect(errors).toEqual([]);
});

test("a target date typed month first and sent with Enter is saved as a date", async () => {
  await page.getByRole("button", { name: "+ Add goal" }).click();
  const dialog = page.getByRole("dialog", { name: "New goal" });
  await dialog.getByLabel("Name").fill("Bike");
  await dialog.getByLabel("Target", { exact: true }).fill("900");
  const sent = page.waitForRequest((r) => r.method() === "POST" && r.url().endsWith("/goals"));
  await dialog.getByLabel("Target date (optional)").fill("3/5/2027");
  await dialog.getByLabel("Target date (optional)").press("Enter");
  expect((await sent).postDataJSON()).toMatchObject({ name: "Bike", targetDate: "2027-03-05" });
  await dialog.waitFor({ state: "detached" });
  expect(errors).toEqual([]);
});

test("Enter in the target date while the goal is being added sends it once", async () => {
  await page.getByRole("button", { name: "+ Add goal" }).click();
  const dialog = page.getByRole("dialog", { name: "New goal" });
  await dialog.getByLabel("Name").fill("Bike");
  await dialog.getByLabel("Target", { exact: true }).fill("900");
  let release: () => void = () => {};
  const released = new Promise<void>((resolve) => {
    release = resolve;
  });
  const posts: unknown[] = [];
  // The first add is held until the test lets it go, so the dialog's save stays under way.
  await page.route("**/api/plaid/savings/goals", async (route) => {
    if (route.request().method() !== "POST") return route.continue();
    posts.push(route.request().postDataJSON());
    if (posts.length === 1) await released;
    await route.continue();
  });
  await dialog.getByRole("button", { name: "Add goal" }).click();
  await dialog.getByRole("button", { name: "Add goal", disabled: true }).waitFor();
  const date = dialog.getByLabel("Target date (optional)");
  await date.fill("3/5/2027");
  await date.press("Enter");
  expect(await date.inputValue()).toBe("2027-03-05");
  release();
  await dialog.waitFor({ state: "detached" });
  expect(posts).toEqual([{ name: "Bike", targetCents: 90_000, targetDate: null }]);
  expect((await names()).filter((name) => name === "Bike")).toEqual(["Bike"]);
  expect(errors).toEqual([]);
});
