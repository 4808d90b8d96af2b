// The two-step section's views and what each step of turning it on or off does to them.
// Pure, so the section only sends the requests and applies the outcome.
import type { TwoFactorSetup } from "./api";

export type TwoFactorMode = "idle" | "enable" | "setup" | "codes" | "disable";

export type TwoFactorFlow = {
  mode: TwoFactorMode;
  password: string;
  code: string;
  // The secret and the codes live only here, and only as long as their view shows.
  totpURI: string;
  backupCodes: string[];
  error: string | null;
  copied: boolean;
};

export type TwoFactorEvent =
  /** The user opens a view or leaves one (Cancel, Done, a finished turn-off). */
  | { type: "go"; mode: TwoFactorMode }
  | { type: "password"; value: string }
  | { type: "code"; value: string }
  /** A form was sent: its old message goes. */
  | { type: "sent" }
  | { type: "started"; setup: TwoFactorSetup }
  | { type: "failed"; error: string }
  /** The code was taken: two-step is on with these codes, also when the set-up was left meanwhile. */
  | { type: "verified"; backupCodes: string[] }
  /** Two-step is on according to the session. */
  | { type: "turnedOn" }
  | { type: "copied"; copied: boolean };

export const initialTwoFactorFlow: TwoFactorFlow = {
  mode: "idle",
  password: "",
  code: "",
  totpURI: "",
  backupCodes: [],
  error: null,
  copied: false,
};

export function twoFactorFlow(state: TwoFactorFlow, event: TwoFactorEvent): TwoFactorFlow {
  switch (event.type) {
    case "go":
      // Back at rest nothing of a set-up is kept.
      return event.mode === "idle"
        ? initialTwoFactorFlow
        : { ...state, mode: event.mode, password: "", error: null };
    case "password":
      return { ...state, password: event.value };
    case "code":
      return { ...state, code: event.value };
    case "sent":
      return { ...state, error: null };
    case "started":
      return {
        ...state,
        mode: "setup",
        password: "",
        totpURI: event.setup.totpURI,
        backupCodes: event.setup.backupCodes,
      };
    case "failed":
      return { ...state, error: event.error };
    case "verified":
      // The codes come with the event: a Cancel while the code was checked has already
      // dropped them here, and they can never be shown again.
      return {
        ...state,
        mode: "codes",
        password: "",
        code: "",
        totpURI: "",
        backupCodes: event.backupCodes,
        error: null,
      };
    case "turnedOn":
      // On while the QR code still shows (the code was taken but its answer lost): the secret
      // of a live authenticator must not stay on screen.
      return state.mode === "setup" ? { ...state, mode: "codes", code: "", totpURI: "" } : state;
    case "copied":
      return { ...state, copied: event.copied };
  }
}
