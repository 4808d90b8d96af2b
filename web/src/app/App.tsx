import { lazy, Suspense } from "react";
import { Route, Routes } from "react-router";
import { useSession } from "../api/useSession";
import { NotificationsProvider } from "../notifications/NotificationsProvider";
import { ToastProvider } from "../ui/toast";
import { AdminGuard } from "./AdminGuard";
import { ResetPasswordPage } from "./auth/ResetPasswordPage";
import { SignInPage } from "./auth/SignInPage";
import { SignUpPage } from "./auth/SignUpPage";
import { VerifyEmailPage } from "./auth/VerifyEmailPage";
import { HouseholdProvider } from "./household/HouseholdProvider";
import { AppLayout } from "./layout/AppLayout";
import { ImpersonationBanner } from "./layout/ImpersonationBanner";
import { SettingsLayout } from "./layout/SettingsLayout";
import { SessionGate } from "./SessionGate";
import { WindowFrame } from "./WindowFrame";

// The staff console is fetched on the first visit under /admin/.
const AdminConsole = lazy(() => import("../admin/AdminConsole"));

/** The route tree: which guards and providers stand around which page. */
export function App() {
  const { status, user, refresh } = useSession();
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
          path="/admin/*"
          element={
            <SessionGate status={status} onRetry={refresh}>
              <WindowFrame>
                <AdminGuard user={user}>
                  <Suspense fallback={<div className="min-h-screen bg-surface" />}>
                    <AdminConsole />
                  </Suspense>
                </AdminGuard>
                {user?.impersonatedBy && <ImpersonationBanner user={user} />}
              </WindowFrame>
            </SessionGate>
          }
        />
        <Route
          path="*"
          element={
            <SessionGate status={status} onRetry={refresh}>
              <HouseholdProvider>
                <NotificationsProvider>
                  <AppLayout user={user} onSignOut={refresh}>
                    <Routes>
                      {user && <Route path="/settings/*" element={<SettingsLayout />} />}
                      {/* Any other address shows the layout with an empty main column. */}
                      <Route path="*" element={null} />
                    </Routes>
                  </AppLayout>
                </NotificationsProvider>
              </HouseholdProvider>
            </SessionGate>
          }
        />
      </Routes>
    </ToastProvider>
  );
}
