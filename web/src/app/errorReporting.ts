import type { BrowserOptions } from "@sentry/react";
import type { ErrorInfo } from "react";
import { apiUrl } from "../api/client";
import { sentryDsn, sentryEnvironment, sentryTracesSampleRate } from "../config";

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

/**
 * The reporting settings; the tracing integration is added where the library loads. The
 * release is not among them: the library takes the one the build stamps into every script.
 */
function reportingOptions(): BrowserOptions {
  return {
    dsn: sentryDsn || undefined,
    environment: sentryEnvironment,
    tracesSampleRate: sentryTracesSampleRate,
    tracePropagationTargets: [apiUrl("/api")],
    beforeSend: (event) => scrubDeep(event),
    beforeSendTransaction: (event) => scrubDeep(event),
    beforeBreadcrumb: (breadcrumb) => scrubDeep(breadcrumb),
  };
}

// The library (a third of the first screen's script) loads once the first screen is drawn.
// Until then every error is held here, in order, and handed to it when it starts: the page's
// uncaught errors and rejections are dispatched again for its own listeners, so they are
// reported exactly as if it had been listening all along.
type StartedReporting = import("./startSentry").StartedReporting;
let started: StartedReporting | undefined;
let loading: Promise<void> | undefined;
let held: ((reporting: StartedReporting) => void)[] = [];
const pageErrorEvents = ["error", "unhandledrejection"] as const;

function hold(replay: (reporting: StartedReporting) => void): void {
  held.push(replay);
  // Something went wrong before the first screen (perhaps instead of it): report it now.
  void startErrorReporting();
}

/** Hands an error to the library now if it has started, else holds it until it does. */
function report(send: (reporting: StartedReporting) => void): void {
  if (started) send(started);
  else hold(send);
}

function holdPageError(event: Event): void {
  hold(() => window.dispatchEvent(event));
}

/** Holds every error from now on until the reporting library starts. */
export function initErrorReporting(): void {
  for (const type of pageErrorEvents) window.addEventListener(type, holdPageError);
}

/** Loads and starts the reporting library (once), then hands it what was held. */
export function startErrorReporting(): Promise<void> {
  loading ??= import("./startSentry").then(
    ({ startSentry }) => {
      const reporting = startSentry(reportingOptions());
      // The library listens to the page itself now; removed in the same turn, nothing slips.
      for (const type of pageErrorEvents) window.removeEventListener(type, holdPageError);
      started = reporting;
      const replays = held;
      held = [];
      for (const replay of replays) replay(reporting);
    },
    () => {
      // The library's file could not be fetched, so nothing can be sent; the next error tries
      // again.
      held = [];
      loading = undefined;
    },
  );
  return loading;
}

/** Starts the reporting library once the first screen is drawn and the page is idle. */
export function startErrorReportingWhenIdle(): void {
  const start = () => void startErrorReporting();
  if (typeof requestIdleCallback === "function") requestIdleCallback(start, { timeout: 2000 });
  else setTimeout(start, 0);
}

/** Reports an error that was handled in place, such as a page file that failed to load. */
export function captureException(error: unknown): void {
  report((reporting) => reporting.captureException(error));
}

/** The handler for React's error callbacks: each error is reported as unhandled. */
export function reactErrorReporter(): (error: unknown, errorInfo: ErrorInfo) => void {
  return (error, errorInfo) => report((reporting) => reporting.reactError(error, errorInfo));
}
