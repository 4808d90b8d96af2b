/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Origin of the Talvik service, for example https://api.talvik.app */
  readonly VITE_API_ORIGIN?: string;
  /** Sentry DSN; empty in default builds, which then report nothing. */
  readonly VITE_SENTRY_DSN?: string;
  readonly VITE_SENTRY_ENVIRONMENT?: string;
  readonly VITE_SENTRY_TRACES_SAMPLE_RATE?: string;
  /** The product's web site, opened from the account menu's "Help". */
  readonly VITE_HELP_ADDRESS?: string;
  /** The support e-mail address behind "Report a problem". */
  readonly VITE_SUPPORT_ADDRESS?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
