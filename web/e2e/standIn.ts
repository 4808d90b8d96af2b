// Control of the stand-in service from browser tests: reset, the outbox, a real stop, the hooks,
// and calls made as a member outside the page.
import { inject } from "vitest";
import { patience } from "../src/test/patience";
import { seedPassword } from "../stand-in/seed.mjs";
import { standInOrigin } from "./ports";

export type Mail = { to: string; kind: "verification" | "reset" | "invite"; link: string };

export async function resetStandIn(): Promise<void> {
  const response = await fetch(`${standInOrigin}/__test/reset`, { method: "POST" });
  if (!response.ok) throw new Error(`stand-in reset failed: ${response.status}`);
}

/** The newest mail of a kind sent to an address. */
export async function lastMail(to: string, kind: Mail["kind"]): Promise<Mail> {
  const response = await fetch(`${standInOrigin}/__test/outbox?to=${encodeURIComponent(to)}`);
  const mails = ((await response.json()) as Mail[]).filter((mail) => mail.kind === kind);
  const mail = mails.at(-1);
  if (!mail) throw new Error(`no ${kind} mail to ${to}`);
  return mail;
}

/** Closes the stand-in's listener, so connections are refused as from a service that is down. */
export function stopStandIn(): void {
  process.kill(inject("standInPid"), "SIGUSR2");
}

export async function startStandIn(): Promise<void> {
  process.kill(inject("standInPid"), "SIGHUP");
  const deadline = Date.now() + patience(30_000);
  while (Date.now() < deadline) {
    try {
      if ((await fetch(`${standInOrigin}/api/health`)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error("the stand-in did not come back");
}

/** Calls a test hook of the stand-in. */
export async function standInHook(path: string, body: unknown): Promise<void> {
  const response = await fetch(`${standInOrigin}/__test/${path}`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`stand-in hook ${path} failed: ${response.status}`);
}

/** The next call to `path` (no query) is answered with `status` and `message`. */
export function failNext(path: string, status = 500, message = "Injected failure"): Promise<void> {
  return standInHook("fail-next", { path, status, message });
}

/** The next call to `path` (no query) waits `ms` before it is answered. */
export function delayNext(path: string, ms: number): Promise<void> {
  return standInHook("delay", { path, ms });
}

/** A bearer token of the service for a seeded member, signed in without the page. */
export async function serviceToken(email: string): Promise<string> {
  const response = await fetch(`${standInOrigin}/api/auth/sign-in/email`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, password: seedPassword }),
  });
  return response.headers.get("set-auth-token") ?? "";
}

/** A service call made as a member, outside the page (what another device would do). */
export async function asMember(email: string) {
  const token = await serviceToken(email);
  return (path: string, method = "GET", body?: unknown) =>
    fetch(`${standInOrigin}${path}`, {
      method,
      headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
}
