import { Route, Routes } from "react-router";
import { useSession } from "../api/useSession";
import { ToastProvider } from "../ui/toast";
import { ResetPasswordPage } from "./auth/ResetPasswordPage";
import { SignInPage } from "./auth/SignInPage";
import { SignUpPage } from "./auth/SignUpPage";
import { VerifyEmailPage } from "./auth/VerifyEmailPage";
import { SessionGate } from "./SessionGate";
import { WindowFrame } from "./WindowFrame";

/** The route tree: which guards and providers stand around which page. */
export function App() {
  const { status, refresh } = useSession();
  return (
    <ToastProvider>
      <Routes>
        <Route
          path="/login"
          element={
            <WindowFrame>
              <SignInPage onSignedIn={refresh} />
            </WindowFrame>
          }
        />
        <Route
          path="/signup"
          element={
            <WindowFrame>
              <SignUpPage />
            </WindowFrame>
          }
        />
        <Route
          path="/verify"
          element={
            <WindowFrame>
              <VerifyEmailPage />
            </WindowFrame>
          }
        />
        <Route
          path="/reset"
          element={
            <WindowFrame>
              <ResetPasswordPage />
            </WindowFrame>
          }
        />
        <Route
          path="*"
          element={
            <SessionGate status={status} onRetry={refresh}>
              {null}
            </SessionGate>
          }
        />
      </Routes>
    </ToastProvider>
  );
}
