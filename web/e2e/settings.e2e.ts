import * as OTPAuth from "otpauth";
import type { Page, Request } from "playwright-core";
import { beforeEach, describe, expect, test } from "vitest";
import { seedPassword } from "../stand-in/seed.mjs";
import { appOrigin, standInOrigin } from "./ports";
import { signInAs, withBrowserPage } from "./session";
import { SignInPage } from "./signInPage";
import { failNext, standInHook } from "./standIn";

const session = withBrowserPage();
let page: Page;
let signIn: SignInPage;
beforeEach(() => {
  page = session.page();
  signIn = new SignInPage(page);
});

/** Moves inside the running page, as its links do: a reload would forget the session token. */
async function goInApp(path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState(null, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}

async function openSettings(tab: "profile" | "household" | "notifications"): Promise<void> {
  await goInApp(`/settings/${tab}`);
  await page.getByRole("heading", { name: "Settings", exact: true }).waitFor();
}

/** Requests the page sends to a path of the stand-in, from now on. */
function requestsTo(path: string): Request[] {
  const seen: Request[] = [];
  page.on("request", (request) => {
    if (new URL(request.url()).pathname === path) seen.push(request);
  });
  return seen;
}

const toast = (text: string) => page.getByText(text, { exact: true }).first();

async function signOut(): Promise<void> {
  await page.getByRole("button", { name: "Account menu" }).click();
  await page.getByRole("menuitem", { name: "Sign out" }).click();
  await page.waitForURL(`${appOrigin}/login`);
}

describe("profile", () => {
  test("a new name shows in the identity card and the account menu; blanks are refused", async () => {
    await signInAs(page, "owner@talvik.test");
    await goInApp("/profile");
    await page.waitForURL(`${appOrigin}/settings/profile`);
    const sent = requestsTo("/api/auth/update-user");
    const name = page.getByLabel("Display name");
    const save = page.getByRole("button", { name: "Save name" });

    await name.fill("   ");
    await save.click();
    await page.getByText("Name cannot be empty.").waitFor();
    expect(sent).toHaveLength(0);

    await name.fill("  Olivia Hill ");
    await save.click();
    await toast("Name updated").waitFor();
    expect(sent[0]?.postDataJSON()).toEqual({ name: "Olivia Hill" });
    const identity = page.getByRole("region", { name: "Identity" });
    await identity.getByRole("heading", { name: "Olivia Hill" }).waitFor();
    await page.getByRole("button", { name: "Account menu" }).click();
    await page.getByRole("menu", { name: "Account" }).getByText("Olivia Hill").waitFor();
  });

  test("after a password change only the new password signs in", async () => {
    await signInAs(page, "owner@talvik.test");
    await openSettings("profile");
    await page.getByLabel("Current password", { exact: true }).fill(seedPassword);
    await page.getByLabel("New password", { exact: true }).fill("a-brand-new-secret");
    await page.getByRole("button", { name: "Change password" }).click();
    await toast("Password changed").waitFor();
    expect(await page.getByLabel("Current password", { exact: true }).inputValue()).toBe("");
    await signOut();

    await signIn.submit("owner@talvik.test", seedPassword);
    expect(await signIn.alertText()).toBe("Invalid email or password");
    expect(
      await signIn.signedInAs(() => signIn.submit("owner@talvik.test", "a-brand-new-secret")),
    ).toBe("owner@talvik.test");
  });

  test("two-step set-up end to end, then sign-in asks for a code, then turned off", async () => {
    await signInAs(page, "owner@talvik.test");
    await openSettings("profile");
    await page.getByRole("button", { name: "Turn on 2FA…" }).click();
    await page.getByLabel("Confirm your password to get started").fill(seedPassword);
    await page.getByRole("button", { name: "Turn on 2FA", exact: true }).click();

    const keyLine = page.getByText("Can't scan? Enter this key manually:");
    const secret = ((await keyLine.locator("code").textContent()) ?? "").trim();
    expect(secret).toMatch(/^[A-Z2-7]{16,}$/);
    const totp = new OTPAuth.TOTP({ secret: OTPAuth.Secret.fromBase32(secret) });
    await page.getByLabel("Verification code").fill(totp.generate());
    await page.getByRole("button", { name: "Verify and turn on" }).click();

    const section = page.getByRole("region", { name: "Two-factor authentication" });
    const codes = section.getByRole("listitem");
    await page.getByText("Save these backup codes somewhere safe.", { exact: false }).waitFor();
    expect(await codes.count()).toBe(10);
    await page.getByRole("button", { name: "Done" }).click();
    await section.getByText("On", { exact: true }).waitFor();
    expect(await codes.count()).toBe(0);
    expect(await page.content()).not.toContain(secret);

    await signOut();
    await signIn.submit("owner@talvik.test", seedPassword);
    await page.getByRole("heading", { name: "Two-step verification" }).waitFor();
    // The code of the next step: the one used for the set-up counts as spent.
    const next = totp.generate({ timestamp: Date.now() + 30_000 });
    await signIn.signedInAs(() => signIn.verifyCode(next));

    await openSettings("profile");
    await page.getByRole("button", { name: "Turn off 2FA…" }).click();
    await page.getByLabel("Confirm your password to turn it off").fill(seedPassword);
    await page.getByRole("button", { name: "Turn off 2FA", exact: true }).click();
    await toast("Two-factor disabled").waitFor();
    await page.getByRole("button", { name: "Turn on 2FA…" }).waitFor();
  });

  const onePixelPng = Buffer.from(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
    "base64",
  );

  async function choosePicture(file: { name: string; mimeType: string; buffer: Buffer }) {
    const chooser = page.waitForEvent("filechooser");
    await page
      .getByRole("button", { name: /Upload profile picture|Profile picture options/ })
      .click();
    const options = page.getByRole("menuitem", { name: "Change picture" });
    if (await options.isVisible()) await options.click();
    await (await chooser).setFiles(file);
  }

  test("a picture is uploaded, shows in the account menu, and is removed", async () => {
    await signInAs(page, "owner@talvik.test");
    await openSettings("profile");
    const sent = requestsTo("/api/profile/picture");

    await choosePicture({
      name: "big.png",
      mimeType: "image/png",
      buffer: Buffer.alloc(5_242_881),
    });
    await page.getByText("Choose a picture smaller than 5 MB.").waitFor();
    await choosePicture({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("hi") });
    await page.getByText("Choose a JPG, PNG, or WebP picture.").waitFor();
    expect(sent).toHaveLength(0);

    await choosePicture({ name: "me.png", mimeType: "image/png", buffer: onePixelPng });
    const editor = page.getByRole("dialog", { name: "Edit profile picture" });
    await editor.getByRole("button", { name: "Zoom in" }).click();
    await editor.getByRole("button", { name: "Save picture" }).click();
    await toast("Photo updated").waitFor();
    await editor.waitFor({ state: "detached" });
    const menuPicture = page.getByRole("button", { name: "Account menu" }).locator("img");
    await menuPicture.waitFor();
    expect(await menuPicture.getAttribute("src")).toMatch(
      new RegExp(`^${standInOrigin}/api/profile/picture/`),
    );
    expect(sent[0]?.method()).toBe("POST");

    await page.getByRole("button", { name: "Profile picture options" }).click();
    await page.getByRole("menuitem", { name: "Remove picture" }).click();
    await toast("Photo removed").waitFor();
    await menuPicture.waitFor({ state: "detached" });
    await page.getByRole("button", { name: "Upload profile picture" }).waitFor();
  });
});

describe("household", () => {
  const card = () =>
    page.getByRole("heading", { name: "Household", exact: true }).locator("..").locator("..");
  const row = (text: string) => page.getByRole("listitem").filter({ hasText: text });

  test("the owner invites, changes, removes, revokes and hands over ownership", async () => {
    await signInAs(page, "owner@talvik.test");
    await openSettings("household");
    const invites = requestsTo("/api/household/invites");

    await page.getByLabel("Invite someone").fill("  partner@example.com ");
    await page.getByRole("combobox", { name: "Access level" }).click();
    await page.getByRole("option", { name: "Can edit" }).click();
    await page.getByRole("button", { name: "Send invite" }).click();
    await row("partner@example.com").waitFor();
    expect(invites[0]?.postDataJSON()).toEqual({ email: "partner@example.com", role: "MEMBER" });
    expect(await page.getByLabel("Invite someone").inputValue()).toBe("");
    expect(await page.getByRole("combobox", { name: "Access level" }).textContent()).toBe(
      "Can edit",
    );

    await row("Vera Viewer").getByRole("button", { name: "Change" }).click();
    await row("Vera Viewer").getByText("Can edit").waitFor();

    await row("Eddie Editor").getByRole("button", { name: "Remove" }).click();
    await page
      .getByRole("dialog", { name: "Remove Eddie Editor?" })
      .getByRole("button", { name: "Remove" })
      .click();
    await row("Eddie Editor").waitFor({ state: "detached" });

    await row("grandpa@talvik.test").getByRole("button", { name: "Revoke" }).click();
    await row("grandpa@talvik.test").waitFor({ state: "detached" });

    await page.getByText("Makes Vera Viewer the owner").waitFor();
    await page.getByRole("button", { name: "Transfer…" }).click();
    await page
      .getByRole("dialog", { name: "Transfer ownership?" })
      .getByRole("button", { name: "Transfer ownership" })
      .click();
    await row("Olivia Owner").getByText("Can edit").waitFor();
    for (const name of ["Send invite", "Change", "Remove", "Revoke", "Transfer…", "Save name"]) {
      expect(await page.getByRole("button", { name }).count()).toBe(0);
    }
  });

  test.each(["editor@talvik.test", "viewer@talvik.test"])(
    "%s sees the members and invites and no write control",
    async (email) => {
      await signInAs(page, email);
      await openSettings("household");
      await row("Olivia Owner").waitFor();
      await row("grandpa@talvik.test").waitFor();
      expect(await card().getByRole("button").count()).toBe(0);
      expect(await card().getByRole("textbox").count()).toBe(0);
    },
  );
});

describe("notifications", () => {
  test("the inbox shows day groups, filters by unread and group, and pages", async () => {
    // A Wednesday late morning in the page's zone, so that the seed's newest items stay on
    // today and yesterday whenever the test runs.
    const now = "2026-06-10T15:00:00Z";
    await standInHook("inbox-now", { at: now });
    await signInAs(page, "owner@talvik.test");
    await page.clock.setFixedTime(new Date(now));
    await goInApp("/notifications");
    const headings = page.getByRole("main").getByRole("heading", { level: 2 });
    // The inbox may draw again as the provider's own load lands, so read the groups once settled.
    await expect
      .poll(async () => (await headings.allTextContents()).slice(0, 2))
      .toEqual(["Today", "Yesterday"]);
    const labels = await headings.allTextContents();
    expect(labels[2]).toBe("Jun 7");

    const rows = page.getByRole("main").getByRole("listitem");
    expect(await rows.count()).toBe(20);
    await page.getByRole("button", { name: "Load more" }).click();
    // The button also goes while the next page loads: wait for the rows themselves.
    await expect.poll(() => rows.count()).toBe(35);
    await page.getByRole("button", { name: "Load more" }).waitFor({ state: "detached" });

    await page.getByRole("button", { name: "Unread · 2" }).click();
    await page.getByRole("button", { name: "Product 1" }).click();
    await page.getByRole("button", { name: /Talvik 1\.4 is here/ }).click();
    await page.getByRole("dialog", { name: "Talvik 1.4 is here" }).waitFor();
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Product 0" }).waitFor();
    await page.getByRole("button", { name: "Unread · 1" }).waitFor();
  });

  test("an address naming a notification opens it and drops the parameter", async () => {
    await signInAs(page, "owner@talvik.test");
    // The seed's second notification of the owner is the release note.
    await goInApp("/notifications?open=n-2");
    await page.getByRole("dialog", { name: "Talvik 1.4 is here" }).waitFor();
    await page.waitForURL(`${appOrigin}/notifications`);
  });

  test("in-app off disables e-mail with the note; a failed save restores the switch", async () => {
    await signInAs(page, "owner@talvik.test");
    await openSettings("notifications");
    const inApp = page.getByRole("switch", { name: "In-app for A bill is due soon" });
    const email = page.getByRole("switch", { name: "Email for A bill is due soon" });
    await page.waitForFunction(() =>
      [...document.querySelectorAll('[role="switch"]')].some(
        (s) => !(s as HTMLButtonElement).disabled,
      ),
    );
    await inApp.click();
    await toast("Notification settings saved").waitFor();
    expect(await email.isDisabled()).toBe(true);
    await page.getByText("Turn on In-app to get emails.").waitFor();

    await failNext("/api/notifications/preferences");
    const budget = page.getByRole("switch", { name: "Email for A budget reaches 80%" });
    await budget.click();
    await toast("Couldn't complete that").waitFor();
    await page.waitForFunction(
      () =>
        document
          .querySelector('[aria-label="Email for A budget reaches 80%"]')
          ?.getAttribute("aria-checked") === "true",
    );
  });
});
