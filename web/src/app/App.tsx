import { Route, Routes } from "react-router";
import { AccountsPage } from "../accounts/AccountsPage";
import { PlaidCompletePage } from "../accounts/PlaidCompletePage";
import { useSession } from "../api/useSession";
import { OverviewPage } from "../insights/OverviewPage";
import { ReportsPage } from "../insights/ReportsPage";
import { NotificationsProvider } from "../notifications/NotificationsProvider";
import { CategoriesRulesPage } from "../transactions/CategoriesRulesPage";
import { TransactionsPage } from "../transactions/TransactionsPage";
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
          path="/plaid/complete"
          element={
            <WindowFrame>
              <PlaidCompletePage />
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
                      {user && <Route path="/settings/*" element={<SettingsLayout />} />}
                      <Route path="/" element={<OverviewPage />} />
                      <Route path="/accounts" element={<AccountsPage />} />
                      <Route path="/transactions" element={<TransactionsPage />} />
                      <Route path="/rules" element={<CategoriesRulesPage />} />
                      <Route path="/reports" element={<ReportsPage />} />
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
