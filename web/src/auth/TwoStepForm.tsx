import { type FormEvent, useState } from "react";
import { errorMessage } from "../api/errors";
import { verifyTwoStep } from "./api";

type Mode = "totp" | "backup";

/** The second step of a sign-in: an authenticator code, or one of the backup codes. */
export function TwoStepForm({
  onVerified,
  onBack,
}: {
  onVerified: () => Promise<void>;
  onBack: () => void;
}) {
  const [mode, setMode] = useState<Mode>("totp");
  const [code, setCode] = useState("");
  const [trustDevice, setTrustDevice] = useState(false);
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);
  const backup = mode === "backup";

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError("");
    setBusy(true);
    try {
      await verifyTwoStep(code.trim(), backup, trustDevice);
      await onVerified();
    } catch (caught) {
      setError(errorMessage(caught));
    } finally {
      setBusy(false);
    }
  }

  function switchMode() {
    setMode(backup ? "totp" : "backup");
    setCode("");
    setError("");
  }

  return (
    <>
      <h1 id="login-title">Two-step verification</h1>
      <p className="login-subtitle">
        {backup
          ? "Enter one of your backup codes."
          : "Enter the 6-digit code from your authenticator app."}
      </p>
      <form className="login-form" onSubmit={submit} aria-busy={busy}>
        <div className="login-field">
          <label htmlFor="totp-code">{backup ? "Backup code" : "Verification code"}</label>
          <input
            key={mode}
            id="totp-code"
            className="login-input"
            autoComplete="one-time-code"
            inputMode={backup ? "text" : "numeric"}
            pattern={backup ? undefined : "[0-9]{6}"}
            maxLength={backup ? undefined : 6}
            placeholder={backup ? undefined : "123456"}
            required
            // biome-ignore lint/a11y/noAutofocus: the only field of this step
            autoFocus
            value={code}
            onChange={(event) => setCode(event.target.value)}
          />
        </div>
        <label className="login-trust">
          <input
            type="checkbox"
            checked={trustDevice}
            onChange={(event) => setTrustDevice(event.target.checked)}
          />
          Trust this device for 30 days
        </label>
        {error && (
          <p className="login-error" role="alert">
            {error}
          </p>
        )}
        <button type="submit" className="login-submit" disabled={busy}>
          {busy ? "Verifying…" : "Verify"}
        </button>
      </form>
      <p className="login-invite">
        <button type="button" className="login-link login-link-button" onClick={switchMode}>
          {backup ? "Use an authenticator code" : "Use a backup code instead"}
        </button>
        {" · "}
        <button type="button" className="login-link login-link-button" onClick={onBack}>
          Back to sign in
        </button>
      </p>
    </>
  );
}
