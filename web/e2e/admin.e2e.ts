import * as OTPAuth from "otpauth";
import type { Locator, Page } from "playwright-core";
import { beforeEach, expect, test } from "vitest";
import { homelessUserEmail } from "../stand-in/adminPeople.mjs";
import { seedPassword, twoStepSecret } from "../stand-in/seed.mjs";
import { newContext } from "./browser";
import { fakeShell } from "./fakeShell";
import { openedFully } from "./panels";
import { appOrigin, standInOrigin } from "./ports";
import { againMs, press, pressAt, pressTwice, secondPresses } from "./presses";
import { withBrowserPage } from "./session";
import { SignInPage } from "./signInPage";
import { lastMail, serviceToken, standInHook } from "./standIn";

const session = withBrowserPage({
  // The token outlives reloads, as the shell's credential store keeps it.
  prepare: (page) => page.addInitScript(fakeShell),
});
let page: Page;
beforeEach(() => {
  page = session.page();
});

const staffEmail = "staff@talvik.test";

async function signIn(email: string): Promise<void> {
  const form = new SignInPage(page);
  await form.open();
  await form.signedInAs(async () => {
    await form.submit(email, seedPassword);
    if (email === staffEmail) {
      const code = new OTPAuth.TOTP({ secret: OTPAuth.Secret.fromBase32(twoStepSecret) });
      await form.verifyCode(code.generate());
    }
  });
}

async function signInAsStaffAt(path: string): Promise<void> {
  await signIn(staffEmail);
  await page.goto(`${appOrigin}${path}`);
}

/**
 * The user drawer showing `email`, once every section has loaded and the drawer has finished
 * opening: a late section or the column still widening would move the buttons under a press.
 */
async function userDrawer(email: string): Promise<Locator> {
  const drawer = page.getByRole("complementary").filter({ hasText: email });
  await drawer.waitFor();
  await expect.poll(() => drawer.getByText("Loading…").count()).toBe(0);
  await openedFully(drawer);
  return drawer;
}

const heading = (name: string) => page.getByRole("heading", { level: 1, name });
const toast = (text: string) => page.getByText(text, { exact: true });

test("a member gets Page not found at /admin, and the service refuses their console call", async () => {
  await signIn("owner@talvik.test");
  await page.goto(`${appOrigin}/admin`);
  await heading("Page not found").waitFor();
  const token = await serviceToken("owner@talvik.test");
  const refused = await fetch(`${standInOrigin}/api/admin/overview`, {
    headers: { authorization: `Bearer ${token}` },
  });
  expect(refused.status).toBe(403);
  expect((await fetch(`${standInOrigin}/api/admin/overview`)).status).toBe(401);
});

test("staff with two-step reach every console entry from the account menu", async () => {
  await signIn(staffEmail);
  await page.getByRole("button", { name: "Account menu" }).click();
  await page.getByRole("menuitem", { name: "Admin" }).click();
  await heading("Overview").waitFor();
  const nav = page.getByRole("navigation", { name: "Admin navigation" });
  for (const [link, title] of [
    ["Invites", "Invites"],
    ["Waitlist", "Waitlist"],
    ["System health", "System health"],
    ["Overview", "Overview"],
  ] as const) {
    await nav.getByRole("link", { name: link }).click();
    await heading(title).waitFor();
  }
  await page.goto(`${appOrigin}/admin/no-such-page`);
  await page.waitForURL(`${appOrigin}/admin`);
  await heading("Overview").waitFor();
});

test("an invite sent from the console signs up once through its mailed link", async () => {
  await signInAsStaffAt("/admin/invites");
  await page.getByRole("button", { name: "New invite" }).click();
  await openedFully(
    page.locator("form").filter({ has: page.getByRole("heading", { name: "Send an invite" }) }),
  );
  await page.getByLabel("Email", { exact: true }).fill("newcomer@example.test");
  await page.getByRole("button", { name: "Send invite", exact: true }).click();
  await page.getByText(/^Invite \S+ sent to newcomer@example\.test\.$/).waitFor();
  expect(new URL(page.url()).searchParams.get("new")).toBeNull();
  await page.getByRole("cell", { name: "newcomer@example.test" }).waitFor();

  const { link } = await lastMail("newcomer@example.test", "invite");
  expect(link).toContain("/signup?invite=");

  const stranger = await newContext(session.browser());
  const signup = await stranger.newPage();
  await signup.goto(link);
  await signup.getByLabel("Name").fill("New Comer");
  await signup.getByLabel("Email").fill("newcomer@example.test");
  await signup.getByLabel("Password", { exact: true }).fill("a long and unusual passphrase 42");
  await signup.getByRole("button", { name: "Create account" }).click();
  await signup.getByRole("heading", { name: "Check your email" }).waitFor();
  await stranger.close();

  await page.reload();
  const row = page.getByRole("row").filter({ hasText: "newcomer@example.test" });
  await row.getByText("Accepted").waitFor();
});

test("revoking an invite asks first; a double click on Load more shows no row twice", async () => {
  await standInHook("admin/page-size", { size: 5 });
  await signInAsStaffAt("/admin/invites?status=pending");
  const rows = page.locator("tbody tr");
  await expect.poll(() => rows.count()).toBe(5);
  const first = rows.first();
  const email = (await first.locator("td").first().innerText()).trim();
  await first.getByRole("button", { name: "Revoke invite" }).click();
  await page.getByRole("dialog", { name: "Revoke this invite?" }).waitFor();
  await page.getByRole("button", { name: "Revoke", exact: true }).click();
  await toast("Invite revoked.").waitFor();
  await expect.poll(async () => (await rows.first().innerText()).includes(email)).toBe(false);

  // Each click is a press; whether the second asks for a further page depends on when the
  // first page arrives, so what is checked is the list once every page asked has settled.
  const pagesAsked: Promise<unknown>[] = [];
  let settled = 0;
  page.on("request", (request) => {
    const url = request.url();
    if (url.includes("/api/admin/invites?") && url.includes("after="))
      pagesAsked.push(request.response().finally(() => (settled += 1)));
  });
  await page.getByRole("button", { name: "Load more" }).dblclick();
  await expect
    .poll(async () => ({
      settled: settled > 0 && settled === pagesAsked.length,
      atLeastTen: (await rows.count()) >= 10,
    }))
    .toEqual({ settled: true, atLeastTen: true });
  const emails = (await rows.locator("td:first-child").allInnerTexts()).map((text) => text.trim());
  expect(new Set(emails).size).toBe(emails.length);
});

test("the waitlist invites the next ten of 25 waiting", async () => {
  await signInAsStaffAt("/admin/waitlist");
  const inviteNext = page.getByRole("button", { name: "Invite next 10" });
  await inviteNext.click();
  await toast("Invited 10.").waitFor();
  await page.getByRole("button", { name: "Invite next 10" }).waitFor();
  await expect
    .poll(() => page.getByRole("button", { name: /^Waiting/ }).innerText())
    .toContain("15");
});

// The service answers within the pair, so the button is enabled again for the second press and
// names the next ten by then.
test.each(secondPresses)("Invite next 10 pressed twice (%s) invites one batch", async (second) => {
  await signInAsStaffAt("/admin/waitlist");
  const waiting = () => page.getByRole("button", { name: /^Waiting/ }).innerText();
  await expect.poll(waiting).toContain("25");
  const sent: Promise<unknown>[] = [];
  let answered = 0;
  page.on("request", (request) => {
    if (request.method() === "POST" && request.url().endsWith("/api/admin/waitlist/invite"))
      sent.push(request.response().finally(() => (answered += 1)));
  });
  await pressTwice(page.getByRole("button", { name: "Invite next 10" }), { second });
  // Whatever the second press sent has gone out once the page has drawn after it.
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
  await expect
    .poll(async () => ({
      settled: sent.length > 0 && answered === sent.length,
      reloaded: !(await waiting()).includes("25"),
    }))
    .toEqual({ settled: true, reloaded: true });
  expect(sent.length).toBe(1);
  await expect.poll(waiting).toContain("15");
  expect(await page.locator("tbody").getByRole("row").count()).toBe(15);
});

test.each([
  { width: 1280, height: 800 },
  { width: 900, height: 700 },
])(
  "at $width px a waitlist checkbox pressed twice is unchecked again and no other row is checked",
  async ({ width, height }) => {
    await page.setViewportSize({ width, height });
    await signInAsStaffAt("/admin/waitlist");
    const boxes = page.getByRole("checkbox", { name: /^Select / });
    const checked = () =>
      boxes.evaluateAll((all) =>
        all.flatMap((box, index) => ((box as HTMLInputElement).checked ? [index] : [])),
      );
    const first = boxes.first();
    await first.waitFor();
    const before = await first.boundingBox();
    // The first press checks the row and brings the selection bar; the second, at the same spot
    // as a double-click habit makes it, reaches the same checkbox.
    const spot = await press(first);
    await page.getByText("1 selected", { exact: true }).waitFor();
    expect(await checked()).toEqual([0]);
    await page.waitForTimeout(againMs);
    await pressAt(page, spot, { clickCount: 2 });
    await expect.poll(checked).toEqual([]);
    expect(await first.boundingBox()).toEqual(before);
    expect(await page.getByText(/^\d+ selected$/).count()).toBe(0);
  },
);

// Each press takes its row out at once, without a question: the rows after it must not slide
// under the pointer before it has left, or a second press at the same spot takes the next one.
test.each([
  {
    what: "a waitlist Invite",
    method: "POST",
    call: "/api/admin/waitlist/invite",
    open: async () => {
      await signInAsStaffAt("/admin/waitlist");
      const rows = page.locator("tbody").getByRole("row");
      await rows.nth(1).waitFor();
      return { rows, button: rows.first().getByRole("button", { name: "Invite", exact: true }) };
    },
  },
  {
    what: "a session's Revoke",
    method: "DELETE",
    call: "/api/admin/users/u-owner/sessions/",
    open: async () => {
      await signInAsStaffAt("/admin/users?id=u-owner");
      const drawer = await userDrawer("owner@talvik.test");
      const rows = drawer
        .locator("section")
        .filter({ has: page.getByRole("heading", { name: "Sessions" }) })
        .getByRole("listitem");
      // The owner is signed in on two other devices.
      await expect.poll(() => rows.count()).toBe(2);
      return { rows, button: rows.first().getByRole("button", { name: "Revoke", exact: true }) };
    },
  },
])("$what pressed twice takes out one row, and the next stays", async ({ method, call, open }) => {
  const { rows, button } = await open();
  const [first, second] = await rows.allInnerTexts();
  const sent: Promise<unknown>[] = [];
  let answered = 0;
  page.on("request", (request) => {
    if (request.method() === method && new URL(request.url()).pathname.startsWith(call))
      sent.push(request.response().finally(() => (answered += 1)));
  });
  await pressTwice(button);
  await expect
    .poll(async () => ({
      settled: sent.length > 0 && answered === sent.length,
      reloaded: !(await rows.allInnerTexts()).includes(first ?? ""),
    }))
    .toEqual({ settled: true, reloaded: true });
  expect(sent.length).toBe(1);
  expect(await rows.first().innerText()).toBe(second);
});

test("users: search and j/k, a ban through its question with its record, a typed delete", async () => {
  await signInAsStaffAt("/admin/users");
  const rows = page.locator("tbody tr");
  await page.getByPlaceholder("Search name, email or user ID").fill("@talvik.test");
  await expect.poll(() => rows.count()).toBe(6);
  await heading("Users").click();
  await page.keyboard.press("k");
  await expect.poll(() => rows.nth(0).getAttribute("aria-selected")).toBe("true");
  await page.keyboard.press("j");
  await expect.poll(() => rows.nth(1).getAttribute("aria-selected")).toBe("true");
  await page.keyboard.press("Escape");
  await expect.poll(() => new URL(page.url()).searchParams.get("id")).toBeNull();

  await page.getByPlaceholder("Search name, email or user ID").fill("owner@talvik.test");
  await expect.poll(() => rows.count()).toBe(1);
  await rows.first().getByRole("button").first().click();
  const drawer = await userDrawer("owner@talvik.test");
  await drawer.getByRole("heading", { name: "Olivia Owner" }).waitFor();
  await drawer.getByRole("button", { name: "Ban", exact: true }).click();
  const question = page.getByRole("dialog", { name: "Ban this user?" });
  await question.waitFor();
  await page.keyboard.press("Escape");
  await question.waitFor({ state: "detached" });
  await drawer.getByRole("heading", { name: "Olivia Owner" }).waitFor();
  await drawer.getByRole("button", { name: "Ban", exact: true }).click();
  await question.getByRole("button", { name: "Ban" }).click();
  await toast("User banned.").waitFor();
  await drawer.getByText("User banned · staff@talvik.test · 1 min ago").waitFor();
  await drawer.getByRole("link", { name: "View all" }).click();
  await page.waitForURL(`${appOrigin}/admin/system?targetType=USER&targetId=u-owner`);
  await page.getByRole("cell", { name: "User banned" }).waitFor();

  await page.goto(`${appOrigin}/admin/users?id=u-editor`);
  await (await userDrawer("editor@talvik.test"))
    .getByRole("button", { name: "Delete", exact: true })
    .click();
  const remove = page.getByRole("dialog", { name: "Delete this user?" });
  const confirm = remove.getByRole("button", { name: "Delete" });
  expect(await confirm.isDisabled()).toBe(true);
  await remove.getByRole("textbox").fill("editor@talvik.tes");
  expect(await confirm.isDisabled()).toBe(true);
  await remove.getByRole("textbox").fill("editor@talvik.test");
  await confirm.click();
  await toast("User deleted.").waitFor();
  await expect.poll(() => new URL(page.url()).searchParams.get("id")).toBeNull();
});

for (const [who, email, id, marker] of [
  ["a household member", "owner@talvik.test", "u-owner", "Main navigation"],
  ["a user without a household", homelessUserEmail, "u-seed-05", null],
] as const) {
  test(`viewing as ${who} shows the banner, and Stop returns to the console`, async () => {
    await signInAsStaffAt(`/admin/users?id=${id}`);
    await (await userDrawer(email)).getByRole("button", { name: "View", exact: true }).click();
    await page.waitForURL(`${appOrigin}/`);
    await page.getByText(`Viewing as ${email} · read-only`).waitFor();
    if (marker) await page.getByRole("navigation", { name: marker }).waitFor();
    else await page.getByRole("heading", { name: "This account is not in a household" }).waitFor();
    await page.getByRole("button", { name: "Stop" }).click();
    await page.waitForURL(`${appOrigin}/admin/users?id=${id}`);
    await heading("Users").waitFor();
    await page.getByRole("complementary").getByText(email).first().waitFor();
  });
}

test("a release draft survives a reload, previews raw HTML as text, and reaches a member's bell", async () => {
  const member = await newContext(session.browser());
  const memberPage = await member.newPage();
  const memberSignIn = new SignInPage(memberPage);
  await memberSignIn.open();
  await memberSignIn.signedInAs(() => memberSignIn.submit("owner@talvik.test", seedPassword));
  await memberPage.getByRole("button", { name: "Notifications, 2 unread" }).waitFor();

  await signInAsStaffAt("/admin/releases/new");
  const version = page.getByLabel("Version");
  await expect.poll(() => version.inputValue()).toMatch(/^\d{4}\.\d{2}\.\d{2}$/);
  await page.getByLabel("Title").fill("Talvik 1.5");
  await page.getByLabel("Notes").fill("Hello <script>alert(1)</script> there\n\n- more");
  await page.reload();
  await expect.poll(() => page.getByLabel("Title").inputValue()).toBe("Talvik 1.5");
  await expect
    .poll(() => page.getByLabel("Notes").inputValue())
    .toBe("Hello <script>alert(1)</script> there\n\n- more");
  await page.getByText("Hello <script>alert(1)</script> there").first().waitFor();
  expect(await page.locator("script", { hasText: "alert(1)" }).count()).toBe(0);

  const publish = page.getByRole("button", { name: /^Publish to \d+ users$/ });
  await publish.click();
  await page.getByRole("dialog").getByRole("button", { name: "Publish release" }).click();
  await page.getByText(/^Published to \d+ users$/).waitFor();
  await page.waitForURL(`${appOrigin}/admin/releases`);
  await page.getByRole("cell", { name: "Talvik 1.5" }).waitFor();
  await memberPage.getByRole("button", { name: "Notifications, 3 unread" }).waitFor();
  await member.close();
});

test("at 1280 px the problems table of System health shows every date whole", async () => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await signInAsStaffAt("/admin/system");
  const table = page.getByRole("table").first();
  await table.getByRole("cell", { name: "Wells Fargo" }).waitFor();
  // The table's scroll box shows all of it: nothing sits beyond its right edge.
  const clipped = await table.evaluate((element) => {
    const box = element.parentElement;
    return box ? box.scrollWidth - box.clientWidth : -1;
  });
  expect(clipped).toBe(0);
});
