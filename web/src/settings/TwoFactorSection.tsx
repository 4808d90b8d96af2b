import { Check, Copy, ShieldCheck } from "lucide-react";
import {
  type FormEvent,
  type ReactNode,
  useEffect,
  useId,
  useReducer,
  useRef,
  useState,
} from "react";
import QRCode from "react-qr-code";
import { errorMessage } from "../api/errors";
import { PasswordInput } from "../ui/PasswordInput";
import { useNewest } from "../ui/useNewest";
import { useRun } from "../ui/useRun";
import { disableTwoFactor, enableTwoFactor, verifyTotp } from "./api";
import { FormError } from "./FormError";
import { manualKey } from "./manualKey";
import {
  settingsCardClass,
  settingsHeadingClass,
  settingsHintClass,
  settingsInputClass,
  settingsLabelClass,
  settingsPrimaryButtonClass,
  settingsSecondaryButtonClass,
} from "./settingsClasses";
import { initialTwoFactorFlow, type TwoFactorMode, twoFactorFlow } from "./twoFactorFlow";

export const copiedMs = 2_000;

/** Turning the second sign-in step on (QR code, then backup codes) and off. */
export function TwoFactorSection({
  enabled,
  onChanged,
}: {
  enabled: boolean;
  onChanged: () => Promise<void>;
}) {
  const headingId = useId();
  const fieldId = useId();
  const [flow, dispatch] = useReducer(twoFactorFlow, initialTwoFactorFlow);
  const { mode, password, code, totpURI, backupCodes, error, copied } = flow;
  const [busy, setBusy] = useState(false);
  const copiedTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  // Dropped when the user leaves a view, so a set-up answered afterwards is not applied.
  const attempt = useNewest();
  const { run } = useRun();

  useEffect(() => () => clearTimeout(copiedTimer.current), []);

  // Two-step is on while the QR code shows: the reducer moves on to the codes, without the secret.
  useEffect(() => {
    if (enabled && mode === "setup") dispatch({ type: "turnedOn" });
  }, [enabled, mode]);

  const goTo = (next: TwoFactorMode) => {
    attempt.drop();
    dispatch({ type: "go", mode: next });
  };

  const start = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    dispatch({ type: "sent" });
    setBusy(true);
    await attempt.run(
      () => enableTwoFactor(password),
      (setup) => dispatch({ type: "started", setup }),
      (failure) => dispatch({ type: "failed", error: errorMessage(failure) }),
    );
    setBusy(false);
  };

  const verify = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    dispatch({ type: "sent" });
    // Kept apart from the view: Cancel stays usable while the code is checked.
    const codesOfThisSetup = backupCodes;
    const result = await run(
      async () => {
        await verifyTotp(code.trim());
        await onChanged();
      },
      "Two-factor enabled",
      { busy: setBusy },
    );
    if (result.ok) dispatch({ type: "verified", backupCodes: codesOfThisSetup });
  };

  const turnOff = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    dispatch({ type: "sent" });
    const result = await run(
      async () => {
        await disableTwoFactor(password);
        await onChanged();
      },
      "Two-factor disabled",
      { busy: setBusy },
    );
    if (result.ok) goTo("idle");
  };

  const copyCodes = async () => {
    try {
      await navigator.clipboard.writeText(backupCodes.join("\n"));
    } catch {
      // The clipboard refused; the codes are still on screen to copy by hand.
      return;
    }
    dispatch({ type: "copied", copied: true });
    clearTimeout(copiedTimer.current);
    copiedTimer.current = setTimeout(() => dispatch({ type: "copied", copied: false }), copiedMs);
  };

  const cancel = (
    <button type="button" onClick={() => goTo("idle")} className={settingsSecondaryButtonClass}>
      Cancel
    </button>
  );

  const passwordStep = (
    label: string,
    submitLabel: string,
    busyLabel: string,
    onSubmit: (event: FormEvent) => void,
  ) => (
    <form onSubmit={onSubmit} className="flex flex-col gap-2">
      <label htmlFor={fieldId} className={settingsLabelClass}>
        {label}
      </label>
      <PasswordInput
        id={fieldId}
        autoComplete="current-password"
        required
        disabled={busy}
        value={password}
        onChange={(event) => dispatch({ type: "password", value: event.target.value })}
        className={settingsInputClass}
      />
      <FormError error={error} />
      <div className="mt-1 flex gap-2">
        <button type="submit" disabled={busy} className={settingsPrimaryButtonClass}>
          {busy ? busyLabel : submitLabel}
        </button>
        {cancel}
      </div>
    </form>
  );

  const key = manualKey(totpURI);
  const views: Record<Exclude<TwoFactorMode, "idle">, () => ReactNode> = {
    enable: () =>
      passwordStep("Confirm your password to get started", "Turn on 2FA", "Starting…", start),
    setup: () => (
      <form onSubmit={verify} className="flex flex-col gap-3">
        <p className={settingsHintClass}>
          Scan this QR code with your authenticator app, then enter the 6-digit code it shows to
          finish.
        </p>
        <div className="self-start rounded-lg bg-white p-3">
          <QRCode value={totpURI} size={168} />
        </div>
        {key && (
          <p className={`${settingsHintClass} wrap-anywhere`}>
            Can't scan? Enter this key manually:{" "}
            <code className="font-mono text-meta text-ink-primary">{key}</code>
          </p>
        )}
        <label htmlFor={fieldId} className={settingsLabelClass}>
          Verification code
        </label>
        <input
          id={fieldId}
          autoComplete="one-time-code"
          inputMode="numeric"
          pattern="[0-9]{6}"
          maxLength={6}
          placeholder="123456"
          required
          disabled={busy}
          value={code}
          onChange={(event) => dispatch({ type: "code", value: event.target.value })}
          className={settingsInputClass}
        />
        <FormError error={error} />
        <div className="flex gap-2">
          <button type="submit" disabled={busy} className={settingsPrimaryButtonClass}>
            {busy ? "Verifying…" : "Verify and turn on"}
          </button>
          {cancel}
        </div>
      </form>
    ),
    codes: () => (
      <div className="flex flex-col gap-3">
        <p className={settingsHintClass}>
          Save these backup codes somewhere safe. Each one signs you in once if you lose access to
          your authenticator app. They are shown only this once.
        </p>
        <ul className="grid grid-cols-2 gap-x-6 gap-y-1 rounded-lg border border-border-subtle bg-surface-sunken p-3 font-mono text-body text-ink-primary">
          {backupCodes.map((backupCode, index) => (
            // Codes may repeat in a faulty answer; their place keeps the keys apart.
            // biome-ignore lint/suspicious/noArrayIndexKey: see above
            <li key={index}>{backupCode}</li>
          ))}
        </ul>
        <div className="flex gap-2">
          <button
            type="button"
            onClick={() => void copyCodes()}
            className={settingsSecondaryButtonClass}
          >
            {copied ? (
              <Check aria-hidden="true" size={14} />
            ) : (
              <Copy aria-hidden="true" size={14} />
            )}
            {copied ? "Copied" : "Copy codes"}
          </button>
          <button type="button" onClick={() => goTo("idle")} className={settingsPrimaryButtonClass}>
            Done
          </button>
        </div>
      </div>
    ),
    disable: () =>
      passwordStep("Confirm your password to turn it off", "Turn off 2FA", "Turning off…", turnOff),
  };

  return (
    <section aria-labelledby={headingId} className={settingsCardClass}>
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 id={headingId} className={settingsHeadingClass}>
            Two-factor authentication
          </h2>
          <p className={`mt-1 ${settingsHintClass}`}>
            Require a code from your authenticator app when you sign in.
          </p>
        </div>
        {mode === "idle" && (
          <div className="flex items-center gap-2">
            {enabled && (
              <span className="inline-flex items-center gap-1 rounded-full bg-positive/10 px-2 py-0.5 text-meta font-medium text-positive">
                <ShieldCheck aria-hidden="true" size={13} />
                On
              </span>
            )}
            <button
              type="button"
              onClick={() => goTo(enabled ? "disable" : "enable")}
              className={settingsSecondaryButtonClass}
            >
              {enabled ? "Turn off 2FA…" : "Turn on 2FA…"}
            </button>
          </div>
        )}
      </div>
      {mode !== "idle" && <div className="mt-4 max-w-[400px]">{views[mode]()}</div>}
    </section>
  );
}
