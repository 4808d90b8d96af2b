// The one way the interface talks to the Talvik service: addresses, the offline flag with its
// health probe, the write guard for view-only members, and typed errors.
import { useSyncExternalStore } from "react";
import { apiOrigin } from "../config";
import { ApiError, AuthError, OfflineError, ReadOnlyError, UnauthorizedError } from "./errors";
import { getReadOnlyMode, readOnlyMessages } from "./readOnlyMode";
import { authInit, captureAuthHeaders, clearSessionToken, getSessionToken } from "./tokens";

const probeDelayMs = 10_000;
const probeTimeoutMs = 10_000;

const writeMethods = new Set(["POST", "PATCH", "PUT", "DELETE"]);
export const readOnlyExemptPrefixes = [
  "/api/household",
  "/api/profile",
  "/api/admin",
  "/api/notifications",
];

let offline = false;
/** The signal of the `abortableBy` call running now, if any. */
let scopeSignal: AbortSignal | undefined;
let probeTimer: ReturnType<typeof setTimeout> | undefined;
const offlineListeners = new Set<() => void>();

export function apiUrl(path: string): string {
  return apiOrigin + path;
}

export function isOffline(): boolean {
  return offline;
}

function setOffline(flag: boolean): void {
  clearTimeout(probeTimer);
  probeTimer = flag ? setTimeout(() => void probeHealth(), probeDelayMs) : undefined;
  if (flag === offline) return;
  offline = flag;
  for (const listener of offlineListeners) listener();
}

function subscribeOffline(listener: () => void): () => void {
  offlineListeners.add(listener);
  return () => offlineListeners.delete(listener);
}

export function useOffline(): boolean {
  return useSyncExternalStore(subscribeOffline, isOffline, isOffline);
}

/** A signal that fires after `ms` or when the caller's own signal fires; `done` stops the timer. */
function withTimeout(signal: AbortSignal | null | undefined, ms: number) {
  const controller = new AbortController();
  const abort = () => controller.abort(signal?.reason);
  if (signal?.aborted) abort();
  signal?.addEventListener("abort", abort, { once: true });
  const timer = setTimeout(
    () => controller.abort(new DOMException("timed out", "TimeoutError")),
    ms,
  );
  return {
    signal: controller.signal,
    done: () => {
      clearTimeout(timer);
      signal?.removeEventListener("abort", abort);
    },
  };
}

/** The raw answer, whatever its status; unreachability (time-outs included) is an OfflineError. */
export async function apiFetch(
  path: string,
  init?: RequestInit,
  timeoutMs?: number,
): Promise<Response> {
  const timed = timeoutMs ? withTimeout(init?.signal, timeoutMs) : undefined;
  const requestInit = timed ? { ...init, signal: timed.signal } : init;
  let response: Response;
  try {
    // Looked up at each call: the product tour swaps the page's fetch while it runs.
    response = await window.fetch(apiUrl(path), requestInit);
  } catch (error) {
    if (init?.signal?.aborted) throw error;
    setOffline(true);
    throw new OfflineError();
  } finally {
    timed?.done();
  }
  setOffline(false);
  return response;
}

/** Asks the health endpoint; only the offline flag learns the outcome. */
export async function probeHealth(): Promise<void> {
  try {
    await apiFetch("/api/health", undefined, probeTimeoutMs);
  } catch {
    // the flag already says what happened
  }
}

if (typeof window !== "undefined") {
  window.addEventListener("offline", () => setOffline(true));
  window.addEventListener("online", () => void probeHealth());
}

function isWrite(init?: RequestInit): boolean {
  return writeMethods.has((init?.method ?? "GET").toUpperCase());
}

/**
 * Runs `start` so that every read `apiRequest` it sends before its first `await` is cancelled
 * when `signal` fires: a page that is left, or a read its caller lets go once overtaken, stops
 * holding a connection. Writes are never cancelled this way, since a write cut off mid-way
 * leaves its outcome unknown. A cancelled read rejects with the platform's abort error.
 */
export function abortableBy<T>(signal: AbortSignal, start: () => T): T {
  const outer = scopeSignal;
  scopeSignal = signal;
  try {
    return start();
  } finally {
    scopeSignal = outer;
  }
}

async function readJson(response: Response): Promise<unknown> {
  try {
    return JSON.parse(await response.text());
  } catch {
    return undefined;
  }
}

function bodyMessage(body: unknown): string | null {
  if (typeof body !== "object" || body === null || !("message" in body)) return null;
  const { message } = body;
  if (typeof message === "string") return message || null;
  if (Array.isArray(message) && typeof message[0] === "string") return message[0] || null;
  return null;
}

/** A message worth an alert line: blanks alone would leave the line looking empty. */
function visibleMessage(body: unknown): string | null {
  const message = bodyMessage(body);
  return message?.trim() ? message : null;
}

function bodyCode(body: unknown): string | null {
  if (typeof body !== "object" || body === null || !("code" in body)) return null;
  return typeof body.code === "string" ? body.code : null;
}

/** The text of a failed answer: its `message`, the first of a list of them, or "HTTP {status}". */
export async function errorText(response: Response): Promise<string> {
  return bodyMessage(await readJson(response)) ?? `HTTP ${response.status}`;
}

export async function apiRequest<T = unknown>(path: string, init?: RequestInit): Promise<T> {
  const mode = getReadOnlyMode();
  if (mode && isWrite(init) && !readOnlyExemptPrefixes.some((prefix) => path.startsWith(prefix))) {
    throw new ReadOnlyError(readOnlyMessages[mode]);
  }
  const signal = init?.signal ?? (isWrite(init) ? undefined : scopeSignal);
  const sentToken = getSessionToken();
  const response = await apiFetch(path, authInit(signal ? { ...init, signal } : init));
  if (response.status === 401) {
    // A sign-in may have stored a newer token while this request was out; keep that one. A request
    // that carried no token says nothing about any token.
    if (sentToken !== null && getSessionToken() === sentToken) void clearSessionToken();
    throw new UnauthorizedError();
  }
  if (!response.ok) throw new ApiError(await errorText(response), response.status);
  if (response.status === 202 || response.status === 204) return undefined as T;
  return (await response.json()) as T;
}

export function jsonRequest<T = unknown>(path: string, method: string, body?: unknown): Promise<T> {
  return apiRequest<T>(path, {
    method,
    headers: { "content-type": "application/json" },
    ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  });
}

export type QueryValue = string | number | boolean | null | undefined;

export function withQuery(path: string, params: Record<string, QueryValue>): string {
  const kept = Object.entries(params).flatMap(([key, value]) =>
    value ? [[key, String(value)] as [string, string]] : [],
  );
  if (kept.length === 0) return path;
  return `${path}?${new URLSearchParams(kept).toString()}`;
}

export function withCursor(path: string, cursor: string): string {
  return `${path}${path.includes("?") ? "&" : "?"}after=${encodeURIComponent(cursor)}`;
}

/** A call to the session service; its answers may bring new session tokens. */
export async function authPost<T = Record<string, unknown>>(
  name: string,
  body: unknown,
): Promise<T> {
  const response = await apiFetch(
    `/api/auth/${name}`,
    authInit({
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify(body),
    }),
  );
  await captureAuthHeaders(response);
  const data = (await readJson(response)) ?? {};
  if (response.ok) return data as T;
  // An empty alert line helps nobody: fall back to a text that names the status.
  throw new AuthError(
    visibleMessage(data) ?? `Something went wrong (${response.status})`,
    bodyCode(data),
  );
}

export async function authAction(name: string, body: unknown): Promise<void> {
  await authPost(name, body);
}

export function adminAuthAction(name: string, body: unknown): Promise<void> {
  return authAction(`admin/${name}`, body);
}
