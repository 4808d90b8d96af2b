// The sign-in page as a user meets it.
import type { Page, Response } from "playwright-core";
import { appOrigin } from "./ports";

export class SignInPage {
  constructor(readonly page: Page) {}

  async open(): Promise<void> {
    await this.page.goto(`${appOrigin}/login`);
    await this.page.getByRole("heading", { name: "Welcome back" }).waitFor();
  }

  async submit(email: string, password: string): Promise<void> {
    await this.page.getByLabel("Email address").fill(email);
    await this.page.getByLabel("Password", { exact: true }).fill(password);
    await this.page.getByRole("button", { name: "Sign in" }).click();
  }

  /** Runs the step that completes a sign-in; resolves with who the session check then names. */
  async signedInAs(step: () => Promise<void>): Promise<string | null> {
    const checked = this.page.waitForResponse(
      (r) =>
        r.url().endsWith("/api/auth/get-session") &&
        r.request().method() === "GET" &&
        r.request().headers().authorization !== undefined,
    );
    await step();
    const response: Response = await checked;
    const body = (await response.json()) as { user?: { email?: string } } | null;
    await this.page.waitForURL(`${appOrigin}/`);
    return body?.user?.email ?? null;
  }

  /** The text of the form's alert line, once it shows one. */
  async alertText(): Promise<string> {
    const line = this.page
      .locator("form [role=alert], form + [role=alert]")
      .filter({ hasText: /\S/ });
    await line.waitFor();
    return (await line.textContent()) ?? "";
  }

  async verifyCode(code: string): Promise<void> {
    await this.page.getByRole("textbox", { name: /Verification code|Backup code/ }).fill(code);
    await this.page.getByRole("button", { name: "Verify" }).click();
  }
}
