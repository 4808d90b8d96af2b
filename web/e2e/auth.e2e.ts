import * as OTPAuth from "otpauth";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { seedPassword, twoStepBackupCodes, twoStepSecret } from "../stand-in/seed.mjs";
import { collectErrors, newContext } from "./browser";
import { appOrigin } from "./ports";
import { withBrowserPage } from "./session";
import { SignInPage } from "./signInPage";
import { lastMail, startStandIn, stopStandIn } from "./standIn";

const session = withBrowserPage();
let page: Page;
let signIn: SignInPage;
beforeEach(() => {
  page = session.page();
  signIn = new SignInPage(page);
});

function currentCode(): string {
  return new OTPAuth.TOTP({ secret: OTPAuth.Secret.fromBase32(twoStepSecret) }).generate();
}

test("an owner signs in and the session check names them", async () => {
  const errors = collectErrors(page);
  await signIn.open();
  expect(await signIn.signedInAs(() => signIn.submit("owner@talvik.test", seedPassword))).toBe(
    "owner@talvik.test",
  );
  // blocked font requests fail by design; nothing else may
  expect(errors.filter((e) => !e.includes("net::ERR_FAILED"))).toEqual([]);
});

test("a wrong password shows the service's message in the alert line", async () => {
  await signIn.open();
  await signIn.submit("owner@talvik.test", "not-the-password");
  expect(await signIn.alertText()).toBe("Invalid email or password");
  expect(page.url()).toBe(`${appOrigin}/login`);
});

test("an unconfirmed address is told so and can resend the mail", async () => {
  await signIn.open();
  await signIn.submit("unverified@talvik.test", seedPassword);
  expect(await signIn.alertText()).toBe("Confirm your email address to sign in.");
  await page.getByRole("button", { name: "Resend verification email" }).click();
  await page.getByText("Verification email sent.").waitFor();
  await page.getByRole("button", { name: /^Resend in \d+s$/ }).waitFor();
  expect((await lastMail("unverified@talvik.test", "verification")).link).toContain(
    "/verify?token=",
  );
});

describe("two-step sign-in", () => {
  beforeEach(async () => {
    await signIn.open();
    await signIn.submit("twostep@talvik.test", seedPassword);
    await page.getByRole("heading", { name: "Two-step verification" }).waitFor();
  });

  test("with an authenticator code", async () => {
    expect(await signIn.signedInAs(() => signIn.verifyCode(currentCode()))).toBe(
      "twostep@talvik.test",
    );
  });

  test("a wrong code is refused in the alert line", async () => {
    await signIn.verifyCode(currentCode() === "000000" ? "111111" : "000000");
    expect(await signIn.alertText()).toBe("Invalid code");
  });

  test("with a backup code, which works only once", async () => {
    const code = twoStepBackupCodes[0] ?? "";
    await page.getByRole("button", { name: "Use a backup code instead" }).click();
    expect(await signIn.signedInAs(() => signIn.verifyCode(`  ${code} `))).toBe(
      "twostep@talvik.test",
    );

    // a fresh window: nothing of the first sign-in is left
    const again = new SignInPage(await (await newContext(session.browser())).newPage());
    await again.open();
    await again.submit("twostep@talvik.test", seedPassword);
    await again.page.getByRole("button", { name: "Use a backup code instead" }).click();
    await again.verifyCode(code);
    expect(await again.alertText()).toBe("Invalid backup code");
    await again.page.context().close();
  });
});

test("sign up with an invite, verify from the mail, then sign in", async () => {
  await page.goto(`${appOrigin}/signup?invite=WELCOME-2026`);
  await expect(page.getByLabel("Invite code").inputValue()).resolves.toBe("WELCOME-2026");
  await page.getByLabel("Name").fill("Nora New");
  await page.getByLabel("Email").fill("nora@talvik.test");
  await page.getByLabel("Password", { exact: true }).fill("plum-orbit-velvet-42");
  await page.getByText("Strong").waitFor(); // the strength checker has loaded and agrees
  await page.getByRole("button", { name: "Create account" }).click();
  await page.getByRole("heading", { name: "Check your email" }).waitFor();
  await page.getByText("Confirm nora@talvik.test to finish setting up Talvik.").waitFor();

  const mail = await lastMail("nora@talvik.test", "verification");
  expect(mail.link.startsWith(`${appOrigin}/verify?token=`)).toBe(true);
  await page.goto(mail.link);
  await page.getByRole("heading", { name: "Email verified" }).waitFor();
  await page.getByRole("link", { name: "Go to sign in" }).click();

  expect(
    await signIn.signedInAs(() => signIn.submit("nora@talvik.test", "plum-orbit-velvet-42")),
  ).toBe("nora@talvik.test");

  // the invite is spent and the link is single-use
  await page.goto(mail.link);
  await page.getByRole("heading", { name: "That link did not work" }).waitFor();
});

test("sign-up warns about an address that already has an account", async () => {
  await page.goto(`${appOrigin}/signup`);
  await page.getByLabel("Email").fill("owner@talvik.test");
  await page.getByText("This email already has an account.").waitFor();
  expect(await page.getByRole("button", { name: "Create account" }).isDisabled()).toBe(true);
});

test("reset a forgotten password from the mailed link and sign in with the new one", async () => {
  await signIn.open();
  await page.getByRole("link", { name: "Forgot password?" }).click();
  // The sign-in form's "Email address" also matches the label: fill only once the form changed.
  await page.getByRole("heading", { name: "Reset your password" }).waitFor();
  await page.getByLabel("Email").fill("owner@talvik.test");
  await page.getByRole("button", { name: "Send reset link" }).click();
  await page.getByText("A reset link is on its way to owner@talvik.test.").waitFor();

  const mail = await lastMail("owner@talvik.test", "reset");
  await page.goto(mail.link);
  await page.getByRole("heading", { name: "Choose a new password" }).waitFor();
  await page.getByLabel("New password").fill("granite-meadow-lantern-7");
  await page.getByText("Strong").waitFor();
  await page.getByRole("button", { name: "Change password" }).click();
  await page.getByRole("heading", { name: "Password changed" }).waitFor();
  await page.getByRole("link", { name: "Go to sign in" }).click();

  await signIn.submit("owner@talvik.test", seedPassword);
  expect(await signIn.alertText()).toBe("Invalid email or password");
  expect(
    await signIn.signedInAs(() => signIn.submit("owner@talvik.test", "granite-meadow-lantern-7")),
  ).toBe("owner@talvik.test");
});

test("the sign-in preview draws the sample series over three months", async () => {
  await signIn.open();
  const preview = page.getByRole("figure", { name: "Net worth preview with sample data" });
  await expect(preview.getByText("$47,609.58").count()).resolves.toBe(1);
  await expect(
    preview.getByRole("button", { name: "3M" }).getAttribute("aria-pressed"),
  ).resolves.toBe("true");
  const line = preview.getByRole("img", { name: "Net worth over time" }).locator("path");
  const path = (await line.getAttribute("d")) ?? "";
  expect(path.split(" L")).toHaveLength(91);
  await expect(preview.textContent()).resolves.toContain("since Jun 14");
  await expect(preview.textContent()).resolves.toContain("Jun 14Jul 29Today");

  await preview.getByRole("button", { name: "All" }).click();
  expect(((await line.getAttribute("d")) ?? "").split(" L")).toHaveLength(401);
  await expect(preview.textContent()).resolves.toContain("▲ $15,609.58 since Aug 8");
});

describe("while the service is down", () => {
  afterEach(async () => {
    await startStandIn();
  });

  test("the connection screen shows, and the app carries on when the service returns", async () => {
    stopStandIn();
    await page.goto(`${appOrigin}/`);
    await page.getByRole("status").filter({ hasText: "Waiting for a connection" }).waitFor();
    await page.getByRole("heading", { name: /We can’t reach\s*Talvik right now\./ }).waitFor();
    await page.getByText(/Next attempt in \d+ seconds/).waitFor();

    await startStandIn();
    // no session is held, so the next attempt leads to the sign-in page
    await page.waitForURL(`${appOrigin}/login`, { timeout: 15_000 });
    await page.getByRole("heading", { name: "Welcome back" }).waitFor();
  });
});
