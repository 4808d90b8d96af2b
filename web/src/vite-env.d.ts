/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Origin of the Talvik service, for example https://api.talvik.app */
  readonly VITE_API_ORIGIN?: string;
  /** Sentry DSN; empty in default builds, which then report nothing. */
  readonly VITE_SENTRY_DSN?: string;
  readonly VITE_SENTRY_ENVIRONMENT?: string;
  readonly VITE_SENTRY_TRACES_SAMPLE_RATE?: string;
  /** Build identifier stamped into the release of error reports. */
  readonly VITE_RELEASE?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
