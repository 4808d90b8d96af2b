// The session tokens of this page (bearer and pending two-step), mirrored to the shell's
// credential store, and the request settings that carry them.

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

/** Changes at every change of the bearer token, so a check can tell it was overtaken. */
export function getTokenGeneration(): number {
  return tokenGeneration;
}
