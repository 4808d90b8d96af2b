// Settings fixed when the interface is built (see the README's build settings).

/** Origin of the Talvik service; the stand-in service's address unless a build sets it. */
export const apiOrigin: string = (
  import.meta.env.VITE_API_ORIGIN ?? "http://127.0.0.1:4010"
).replace(/\/+$/, "");

/** Error-reporting address; empty means nothing is reported. */
export const sentryDsn: string = import.meta.env.VITE_SENTRY_DSN ?? "";
export const sentryEnvironment: string = import.meta.env.VITE_SENTRY_ENVIRONMENT ?? "desktop";
export const sentryTracesSampleRate: number = Number(
  import.meta.env.VITE_SENTRY_TRACES_SAMPLE_RATE ?? "0.2",
);

/** The product's web site, opened by "Help". */
export const helpAddress: string = import.meta.env.VITE_HELP_ADDRESS ?? "https://talvik.app";

/** Where "Report a problem" writes to. */
export const supportAddress: string = import.meta.env.VITE_SUPPORT_ADDRESS ?? "support@talvik.app";
