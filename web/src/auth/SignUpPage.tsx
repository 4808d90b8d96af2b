import { type FormEvent, useState } from "react";
import { useSearchParams } from "react-router";
import { errorMessage } from "../api/errors";
import { compactInputClass, primaryButtonClass } from "../ui/classes";
import { Field } from "../ui/Field";
import { AuthAlert, AuthScreen } from "./AuthScreen";
import { signUp } from "./api";
import { AuthLink } from "./authLinks";
import { CheckEmailScreen } from "./CheckEmailScreen";
import { NewPasswordField } from "./NewPasswordField";
import { usePasswordStrength } from "./passwordStrength";
import { useEmailTaken } from "./useEmailTaken";

export function SignUpPage() {
  const [params] = useSearchParams();
  const [invite, setInvite] = useState(() => params.get("invite") ?? "");
  const [name, setName] = useState("");
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);
  const [sentTo, setSentTo] = useState<string | null>(null);
  const taken = useEmailTaken(email);
  const strength = usePasswordStrength(password, [email, name]);

  if (sentTo !== null) return <CheckEmailScreen email={sentTo} />;

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError("");
    setBusy(true);
    try {
      await signUp({ name, email, password, inviteCode: invite });
      setSentTo(email);
    } catch (caught) {
      setError(errorMessage(caught));
    } finally {
      setBusy(false);
    }
  }

  return (
    <AuthScreen
      title="Create your account"
      subtitle="Talvik is invite only while it is in development."
      footer={<AuthLink to="/login">Already have an account? Sign in</AuthLink>}
    >
      <form className="flex flex-col gap-4" onSubmit={submit} aria-busy={busy}>
        <Field label="Invite code" htmlFor="invite">
          <input
            id="invite"
            className={compactInputClass}
            required
            value={invite}
            onChange={(event) => setInvite(event.target.value)}
          />
        </Field>
        <Field label="Name" htmlFor="name">
          <input
            id="name"
            className={compactInputClass}
            autoComplete="name"
            required
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </Field>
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
          {taken && (
            <p className="text-caption text-negative">
              This email already has an account. <AuthLink to="/login">Sign in</AuthLink> or{" "}
              <AuthLink to="/reset">reset your password</AuthLink>.
            </p>
          )}
        </Field>
        <NewPasswordField
          id="password"
          label="Password"
          password={password}
          strength={strength}
          onChange={setPassword}
        />
        <AuthAlert message={error} />
        <button
          type="submit"
          className={primaryButtonClass}
          disabled={busy || taken || (strength !== null && strength.score < 3)}
        >
          {busy ? "Creating…" : "Create account"}
        </button>
      </form>
    </AuthScreen>
  );
}
