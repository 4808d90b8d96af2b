import * as Sentry from "@sentry/react";
import { apiUrl } from "../api/client";
import { releaseId, sentryDsn, sentryEnvironment, sentryTracesSampleRate } from "../config";

// Sign-up, verification and reset links carry invitations, one-time tokens and
// e-mail addresses in their query; none of that may leave the machine.
const secretKey = /token|invite|e-?mail/i;
const emailLike = /^[^@\s]+@[^@\s]+$/;
const queryPair = /([?&#;])([^=&#;\s?]+)=([^&#;\s]*)/g;
export const filtered = "[Filtered]";

function decoded(text: string): string {
  try {
    return decodeURIComponent(text.replace(/\+/g, " "));
  } catch {
    return text;
  }
}

/** Replaces secret query values in every address inside the text. */
export function scrubUrls(text: string): string {
  if (!text.includes("=")) return text;
  return text.replace(queryPair, (pair, separator: string, key: string, value: string) =>
    secretKey.test(decoded(key)) || emailLike.test(decoded(value))
      ? `${separator}${key}=${filtered}`
      : pair,
  );
}

function scrubInPlace(value: unknown, seen: WeakSet<object>): void {
  if (typeof value !== "object" || value === null || seen.has(value)) return;
  seen.add(value);
  for (const key of Object.keys(value)) {
    const item: unknown = Reflect.get(value, key);
    if (typeof item === "string") Reflect.set(value, key, scrubUrls(item));
    else scrubInPlace(item, seen);
  }
}

/** Scrubs every text inside a report or breadcrumb, in place. */
export function scrubDeep<T>(value: T): T {
  scrubInPlace(value, new WeakSet());
  return value;
}

/** Starts error and trace reporting; without an address it records but sends nothing. */
export function initErrorReporting(): void {
  Sentry.init({
    dsn: sentryDsn || undefined,
    environment: sentryEnvironment,
    release: releaseId || undefined,
    integrations: [Sentry.browserTracingIntegration()],
    tracesSampleRate: sentryTracesSampleRate,
    tracePropagationTargets: [apiUrl("/api")],
    beforeSend: (event) => scrubDeep(event),
    beforeSendTransaction: (event) => scrubDeep(event),
    beforeBreadcrumb: (breadcrumb) => scrubDeep(breadcrumb),
  });
  Sentry.setTag("platform", "desktop");
}

/** The handler for React's error callbacks: each error is reported as unhandled. */
export function reactErrorReporter() {
  return Sentry.reactErrorHandler();
}
