import { lazy, Suspense } from "react";
import { Navigate, Route, Routes } from "react-router";
import { AccountsPage } from "../accounts/AccountsPage";
import { PlaidCompletePage } from "../accounts/PlaidCompletePage";
import { ResetPasswordPage } from "../auth/ResetPasswordPage";
import { SignInPage } from "../auth/SignInPage";
import { SignUpPage } from "../auth/SignUpPage";
import { VerifyEmailPage } from "../auth/VerifyEmailPage";
import { BudgetsPage } from "../budgets/BudgetsPage";
import { DebtsPage } from "../debts/DebtsPage";
import { HouseholdProvider } from "../household/HouseholdProvider";
import { OverviewPage } from "../insights/OverviewPage";
import { ReportsPage } from "../insights/ReportsPage";
import { NotificationsPage } from "../notifications/NotificationsPage";
import { NotificationsProvider } from "../notifications/NotificationsProvider";
import { RecurringPage } from "../recurring/RecurringPage";
import { SavingsPage } from "../savings/SavingsPage";
import { HouseholdSettingsPage } from "../settings/HouseholdSettingsPage";
import { NotificationSettingsPage } from "../settings/NotificationSettingsPage";
import { ProfilePage } from "../settings/ProfilePage";
import { TourProvider } from "../tour/TourProvider";
import { CategoriesRulesPage } from "../transactions/CategoriesRulesPage";
import { TransactionsPage } from "../transactions/TransactionsPage";
import { ToastProvider } from "../ui/toast";
import { AdminGuard } from "./AdminGuard";
import { AppLayout } from "./layout/AppLayout";
import { ImpersonationBanner } from "./layout/ImpersonationBanner";
import { SettingsLayout } from "./layout/SettingsLayout";
import { SessionGate } from "./SessionGate";
import { useSession } from "./useSession";
import { WindowFrame } from "./WindowFrame";

// The staff console is fetched on the first visit under /admin/.
const AdminConsole = lazy(() => import("../admin/AdminConsole"));

/** The route tree: which guards and providers stand around which page. */
export function App() {
  const { status, user, refresh, signedOut } = useSession();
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
                  <AppLayout user={user} onSignOut={signedOut}>
                    <TourProvider>
                      <Routes>
                        <Route path="/" element={<OverviewPage />} />
                        <Route path="/debts" element={<DebtsPage />} />
                        <Route path="/accounts" element={<AccountsPage />} />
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
                            <Route
                              path="household"
                              element={<HouseholdSettingsPage user={user} />}
                            />
                            <Route path="notifications" element={<NotificationSettingsPage />} />
                          </Route>
                        )}
                        <Route path="/rules" element={<CategoriesRulesPage />} />
                        <Route path="/recurring" element={<RecurringPage />} />
                        <Route path="/budgets" element={<BudgetsPage />} />
                        <Route path="/savings" element={<SavingsPage />} />
                        <Route path="/transactions" element={<TransactionsPage />} />
                        <Route path="/reports" element={<ReportsPage />} />
                        {/* Any other address shows the layout with an empty main column. */}
                        <Route path="*" element={null} />
                      </Routes>
                    </TourProvider>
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
