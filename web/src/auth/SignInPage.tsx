import { type FormEvent, useState } from "react";
import { Link, useNavigate } from "react-router";
import { AuthError, errorMessage } from "../api/errors";
import { LogoMark } from "../ui/LogoMark";
import { PasswordInput } from "../ui/PasswordInput";
import { sendVerificationEmail, signInWithEmail } from "./api";
import { NetWorthPreview } from "./NetWorthPreview";
import { TwoStepForm } from "./TwoStepForm";
import { useCountdown } from "./useCountdown";
import { useOnline } from "./useOnline";
import "./login.css";

export function SignInPage({ onSignedIn }: { onSignedIn: () => Promise<void> }) {
  const navigate = useNavigate();
  const online = useOnline();
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);
  const [twoStep, setTwoStep] = useState(false);
  const [unverified, setUnverified] = useState(false);
  const [resent, setResent] = useState(false);
  const [resendLeft, startResendLock] = useCountdown();

  async function finish() {
    await onSignedIn();
    navigate("/");
  }

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError("");
    setBusy(true);
    try {
      if (await signInWithEmail(email, password)) setTwoStep(true);
      else await finish();
    } catch (caught) {
      if (caught instanceof AuthError && caught.code === "EMAIL_NOT_VERIFIED") {
        setUnverified(true);
        setError("Confirm your email address to sign in.");
      } else {
        setError(errorMessage(caught));
      }
    } finally {
      setBusy(false);
    }
  }

  function resend() {
    startResendLock();
    setResent(true);
    sendVerificationEmail(email).catch(() => {});
  }

  return (
    <div className="login-page">
      <section className="login-access" aria-labelledby="login-title">
        <span className="login-brand" role="img" aria-label="Talvik">
          <LogoMark className="size-9" />
          <span aria-hidden="true">Talvik</span>
        </span>
        <div className="login-content">
          {twoStep ? (
            <TwoStepForm onVerified={finish} onBack={() => setTwoStep(false)} />
          ) : (
            <>
              <h1 id="login-title">Welcome back</h1>
              <p className="login-subtitle">Sign in to your Talvik account.</p>
              {!online && <p className="login-offline">You are offline.</p>}
              <form className="login-form" onSubmit={submit} aria-busy={busy}>
                <div className="login-field">
                  <label htmlFor="email">Email address</label>
                  <input
                    id="email"
                    type="email"
                    className="login-input"
                    autoComplete="email"
                    required
                    placeholder="you@example.com"
                    value={email}
                    onChange={(event) => setEmail(event.target.value)}
                  />
                </div>
                <div className="login-field">
                  <div className="login-password-label">
                    <label htmlFor="password">Password</label>
                    <Link to="/reset" className="login-link">
                      Forgot password?
                    </Link>
                  </div>
                  <PasswordInput
                    id="password"
                    className="login-input"
                    autoComplete="current-password"
                    required
                    value={password}
                    onChange={(event) => setPassword(event.target.value)}
                  />
                </div>
                {error && (
                  <p className="login-error" role="alert">
                    {error}
                  </p>
                )}
                {unverified && (
                  <p className="login-resend" aria-live="polite">
                    {resent && "Verification email sent. "}
                    <button
                      type="button"
                      className="login-link login-link-button"
                      disabled={resendLeft > 0}
                      onClick={resend}
                    >
                      {resendLeft > 0 ? `Resend in ${resendLeft}s` : "Resend verification email"}
                    </button>
                  </p>
                )}
                <button type="submit" className="login-submit" disabled={busy}>
                  {busy ? "Signing in…" : "Sign in"}
                </button>
              </form>
              <p className="login-invite">
                Have an invite?{" "}
                <Link to="/signup" className="login-link">
                  Create an account
                </Link>
              </p>
            </>
          )}
        </div>
        <p className="login-footnote">Personal finance, in focus.</p>
      </section>
      <section className="login-story" aria-labelledby="login-story-title">
        <div className="login-story-content">
          <h2 id="login-story-title">
            Make room for
            <br />
            what matters.
          </h2>
          <p className="login-story-subtitle">See your money clearly. Plan what comes next.</p>
          <NetWorthPreview />
        </div>
      </section>
    </div>
  );
}
