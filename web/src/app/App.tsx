import { Navigate, Route, Routes } from "react-router";
import { useSession } from "../api/useSession";
import { NotificationsPage } from "../notifications/NotificationsPage";
import { NotificationsProvider } from "../notifications/NotificationsProvider";
import { HouseholdSettingsPage } from "../settings/HouseholdSettingsPage";
import { NotificationSettingsPage } from "../settings/NotificationSettingsPage";
import { ProfilePage } from "../settings/ProfilePage";
import { ToastProvider } from "../ui/toast";
import { ResetPasswordPage } from "./auth/ResetPasswordPage";
import { SignInPage } from "./auth/SignInPage";
import { SignUpPage } from "./auth/SignUpPage";
import { VerifyEmailPage } from "./auth/VerifyEmailPage";
import { HouseholdProvider } from "./household/HouseholdProvider";
import { AppLayout } from "./layout/AppLayout";
import { SettingsLayout } from "./layout/SettingsLayout";
import { SessionGate } from "./SessionGate";
import { WindowFrame } from "./WindowFrame";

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
          path="*"
          element={
            <SessionGate status={status} onRetry={refresh}>
              <HouseholdProvider>
                <NotificationsProvider>
                  <AppLayout user={user} onSignOut={refresh}>
                    <Routes>
                      <Route path="/notifications" element={<NotificationsPage />} />
                      <Route
                        path="/profile"
                        element={<Navigate to="/settings/profile" replace />}
                      />
                      {user && (
                        <Route path="/settings" element={<SettingsLayout />}>
                          <Route index element={<Navigate to="/settings/profile" replace />} />
                          <Route
                            path="profile"
                            element={<ProfilePage user={user} onProfileChanged={refresh} />}
                          />
                          <Route path="household" element={<HouseholdSettingsPage user={user} />} />
                          <Route path="notifications" element={<NotificationSettingsPage />} />
                        </Route>
                      )}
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
