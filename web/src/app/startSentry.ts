import * as Sentry from "@sentry/react";
import type { ErrorInfo } from "react";

/** The reporting library once started: where start-up sends the errors it hands over. */
export interface StartedReporting {
  captureException(error: unknown): void;
  /** React's error callbacks: each error reported as unhandled, with its component stack. */
  reactError(error: unknown, errorInfo: ErrorInfo): void;
}

/**
 * Starts the reporting library with its tracing and the platform tag. This module is fetched
 * on demand, so the library stays out of the script the first screen waits for.
 */
export function startSentry(options: Sentry.BrowserOptions): StartedReporting {
  Sentry.init({ ...options, integrations: [Sentry.browserTracingIntegration()] });
  Sentry.setTag("platform", "desktop");
  return {
    captureException: (error) => {
      Sentry.captureException(error);
    },
    reactError: Sentry.reactErrorHandler(),
  };
}
