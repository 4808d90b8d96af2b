// The session tokens of this page (bearer and pending two-step), mirrored to the shell's
// credential store, and the check that asks the service who is signed in.
import { apiFetch } from "./client";
import { OfflineError } from "./errors";

export type User = {
  id: string;
  name: string;
  email: string;
  image: string | null;
  emailVerified: boolean;
  twoFactorEnabled: boolean;
  role: string;
  impersonatedBy: string | null;
};

const sessionTimeoutMs = 8_000;

let bearerToken: string | null = null;
let twoStepToken: string | null = null;
// Bumped at every change of the bearer token, so a check can tell it was overtaken.
let tokenGeneration = 0;

function loadSecrets() {
  return import("../desktop/secrets");
}

export function getSessionToken(): string | null {
  return bearerToken;
}

export function getTwoStepToken(): string | null {
  return twoStepToken;
}

function replaceToken(token: string | null): void {
  // Putting back the same token (an empty holder cleared again) overtakes no check.
  if (token === bearerToken) return;
  bearerToken = token;
  tokenGeneration += 1;
}

/** Reads the stored token at start-up; an unreadable store counts as no token. */
export async function loadSessionToken(): Promise<void> {
  let stored: string | null = null;
  try {
    stored = await (await loadSecrets()).readSecret();
  } catch {
    stored = null;
  }
  replaceToken(typeof stored === "string" && stored !== "" ? stored : null);
}

export async function setSessionToken(token: string): Promise<void> {
  replaceToken(token);
  twoStepToken = null;
  try {
    await (await loadSecrets()).writeSecret(token);
  } catch {
    // the token still works from memory for this run
  }
}

export async function clearSessionToken(): Promise<void> {
  replaceToken(null);
  try {
    await (await loadSecrets()).deleteSecret();
  } catch {
    // nothing more can be done about a store that refuses
  }
}

/** A copy of the request settings carrying credentials and the session headers. */
export function authInit(init: RequestInit = {}): RequestInit {
  const headers = new Headers(init.headers);
  if (bearerToken) headers.set("authorization", `Bearer ${bearerToken}`);
  if (twoStepToken) headers.set("x-two-factor-token", twoStepToken);
  return { ...init, credentials: init.credentials ?? "include", headers };
}

/** Takes in the tokens an answer brings; resolves once a new bearer token has been stored. */
export async function captureAuthHeaders(response: Response): Promise<void> {
  const twoStep = response.headers.get("set-two-factor-token");
  if (twoStep !== null) twoStepToken = twoStep;
  const bearer = response.headers.get("set-auth-token");
  if (bearer) await setSessionToken(bearer);
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null;
}

function parseUser(body: unknown): User | null {
  if (!isRecord(body) || !isRecord(body.user)) return null;
  const user = body.user;
  const session = isRecord(body.session) ? body.session : {};
  const text = (value: unknown) => (typeof value === "string" ? value : "");
  return {
    id: text(user.id),
    name: text(user.name),
    email: text(user.email),
    image: typeof user.image === "string" ? user.image : null,
    emailVerified: user.emailVerified === true,
    twoFactorEnabled: user.twoFactorEnabled === true,
    role: text(user.role),
    impersonatedBy: typeof session.impersonatedBy === "string" ? session.impersonatedBy : null,
  };
}

// Rate limits and time-outs say nothing about who is signed in; any other refusal means nobody is.
function countsAsUnreachable(status: number): boolean {
  return status >= 500 || status === 408 || status === 429;
}

export type SessionAnswer = {
  user: User | null;
  /** The token changed while the check was out, so its answer no longer speaks for this page. */
  stale: boolean;
};

/** The session check, telling whether a newer token overtook it. */
export async function checkSession(): Promise<SessionAnswer> {
  const startedAt = tokenGeneration;
  const response = await apiFetch("/api/auth/get-session", authInit(), sessionTimeoutMs);
  // The answer speaks for the token that was sent; whatever it says or brings, a newer one stands.
  if (tokenGeneration !== startedAt) return { user: null, stale: true };
  if (countsAsUnreachable(response.status)) throw new OfflineError();
  await captureAuthHeaders(response);
  const own = tokenGeneration;
  const body: unknown = response.ok ? JSON.parse(await response.text()) : null;
  const user = parseUser(body);
  const stale = tokenGeneration !== own;
  if (!user && bearerToken && !stale) void clearSessionToken();
  return { user, stale };
}

export async function fetchSession(): Promise<User | null> {
  return (await checkSession()).user;
}
