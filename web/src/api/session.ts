// The check that asks the service who is signed in.
import { isRecord, text } from "./answers";
import { apiFetch } from "./client";
import { OfflineError } from "./errors";
import {
  authInit,
  captureAuthHeaders,
  clearSessionToken,
  getSessionToken,
  getTokenGeneration,
} from "./tokens";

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

function parseUser(body: unknown): User | null {
  if (!isRecord(body) || !isRecord(body.user)) return null;
  const user = body.user;
  const session = isRecord(body.session) ? body.session : {};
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

/** The session check: the signed-in user, or none, and whether a newer token overtook the answer. */
export async function fetchSession(): Promise<SessionAnswer> {
  const startedAt = getTokenGeneration();
  const response = await apiFetch("/api/auth/get-session", authInit(), sessionTimeoutMs);
  // The answer speaks for the token that was sent; whatever it says or brings, a newer one stands.
  if (getTokenGeneration() !== startedAt) return { user: null, stale: true };
  if (countsAsUnreachable(response.status)) throw new OfflineError();
  await captureAuthHeaders(response);
  const own = getTokenGeneration();
  const body: unknown = response.ok ? JSON.parse(await response.text()) : null;
  const user = parseUser(body);
  const stale = getTokenGeneration() !== own;
  if (!user && getSessionToken() && !stale) void clearSessionToken();
  return { user, stale };
}
