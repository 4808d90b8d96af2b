import { type FormEvent, useState } from "react";
import { useSearchParams } from "react-router";
import { errorMessage } from "../api/errors";
import { compactInputClass, primaryButtonClass } from "../ui/classes";
import { Field } from "../ui/Field";
import { AuthAlert, AuthScreen } from "./AuthScreen";
import { requestPasswordReset, resetPassword } from "./api";
import { AuthLink, BackToSignIn } from "./authLinks";
import { NewPasswordField } from "./NewPasswordField";
import { usePasswordStrength } from "./passwordStrength";

/** Runs one form submission with its busy flag and alert line. */
function useSubmit(action: () => Promise<void>) {
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);
  async function submit(event: FormEvent) {
    event.preventDefault();
    setError("");
    setBusy(true);
    try {
      await action();
    } catch (caught) {
      setError(errorMessage(caught));
    } finally {
      setBusy(false);
    }
  }
  return { error, busy, submit };
}

export function RequestResetForm() {
  const [email, setEmail] = useState("");
  const [sent, setSent] = useState(false);
  const { error, busy, submit } = useSubmit(async () => {
    await requestPasswordReset(email);
    setSent(true);
  });

  if (sent) {
    return (
      <AuthScreen
        title="Check your email"
        subtitle={`A reset link is on its way to ${email}.`}
        footer={<BackToSignIn />}
      />
    );
  }
  return (
    <AuthScreen
      title="Reset your password"
      subtitle="We will email you a link to choose a new one."
      footer={<BackToSignIn />}
    >
      <form className="flex flex-col gap-4" onSubmit={submit} aria-busy={busy}>
        <Field label="Email" htmlFor="email">
          <input
            id="email"
            type="email"
            className={compactInputClass}
            autoComplete="email"
            required
            value={email}
            onChange={(event) => setEmail(event.target.value)}
          />
        </Field>
        <AuthAlert message={error} />
        <button type="submit" className={primaryButtonClass} disabled={busy}>
          {busy ? "Sending…" : "Send reset link"}
        </button>
      </form>
    </AuthScreen>
  );
}

export function NewPasswordForm({ token }: { token: string }) {
  const [password, setPassword] = useState("");
  const [changed, setChanged] = useState(false);
  const strength = usePasswordStrength(password);
  const { error, busy, submit } = useSubmit(async () => {
    await resetPassword(password, token);
    setChanged(true);
  });

  if (changed) {
    return (
      <AuthScreen
        title="Password changed"
        subtitle="You can sign in with your new password."
        footer={<AuthLink to="/login">Go to sign in</AuthLink>}
      />
    );
  }
  return (
    <AuthScreen title="Choose a new password">
      <form className="flex flex-col gap-4" onSubmit={submit} aria-busy={busy}>
        <NewPasswordField
          id="new-password"
          label="New password"
          password={password}
          strength={strength}
          onChange={setPassword}
        />
        <AuthAlert message={error} />
        <button
          type="submit"
          className={primaryButtonClass}
          disabled={busy || (strength !== null && strength.score < 3)}
        >
          {busy ? "Saving…" : "Change password"}
        </button>
      </form>
    </AuthScreen>
  );
}

export function ResetPasswordPage() {
  const [params] = useSearchParams();
  const token = params.get("token");
  return token ? <NewPasswordForm token={token} /> : <RequestResetForm />;
}
