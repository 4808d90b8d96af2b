import { useEffect, useRef, useState } from "react";
import { useSearchParams } from "react-router";
import { AuthScreen } from "./AuthScreen";
import { verifyEmail } from "./api";
import { AuthLink } from "./authLinks";

type VerifyState = "working" | "failed" | "done";

const goToSignIn = <AuthLink to="/login">Go to sign in</AuthLink>;

export function VerifyEmailPage() {
  const [params] = useSearchParams();
  const token = params.get("token");
  const [state, setState] = useState<VerifyState>(token ? "working" : "done");

  // The link works once, so the request must go out once even when the effect runs twice.
  const sentFor = useRef<string | null>(null);
  useEffect(() => {
    if (!token || sentFor.current === token) return;
    sentFor.current = token;
    verifyEmail(token).then(
      (ok) => setState(ok ? "done" : "failed"),
      () => setState("failed"),
    );
  }, [token]);

  switch (state) {
    case "working":
      return <AuthScreen title="Confirming your email" subtitle="One moment…" />;
    case "failed":
      return (
        <AuthScreen
          title="That link did not work"
          subtitle="It may have expired or already been used. Sign in to send a new one."
          footer={goToSignIn}
        />
      );
    case "done":
      return (
        <AuthScreen
          title="Email verified"
          subtitle="Your address is confirmed."
          footer={goToSignIn}
        />
      );
  }
}
