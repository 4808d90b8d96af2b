import { lazy, Suspense, useEffect } from "react";
import { Navigate, Route, Routes, useLocation } from "react-router";
import { ToastProvider } from "../ui/toast";
import { AdminGuard } from "./AdminGuard";
import { ConnectingScreen } from "./connection/ConnectingScreen";
import { ImpersonationBanner } from "./layout/ImpersonationBanner";
import { lazyPart, PageArea, type Preloadable } from "./lazyPart";
import { SessionGate } from "./SessionGate";
import { useSession } from "./useSession";
import { WindowFrame } from "./WindowFrame";

// The signed-in frame (providers, layout, tour) is fetched once a session is in, so the
// public pages carry none of it.
const HouseholdProvider = lazyPart(() =>
  import("../household/HouseholdProvider").then((m) => m.HouseholdProvider),
);
const NotificationsProvider = lazyPart(() =>
  import("../notifications/NotificationsProvider").then((m) => m.NotificationsProvider),
);
const TourProvider = lazyPart(() => import("../tour/TourProvider").then((m) => m.TourProvider));
const AppLayout = lazyPart(() => import("./layout/AppLayout").then((m) => m.AppLayout));
const SettingsLayout = lazyPart(() =>
  import("./layout/SettingsLayout").then((m) => m.SettingsLayout),
);

// Every page's code is fetched the first time it is shown.
const AccountsPage = lazyPart(() => import("../accounts/AccountsPage").then((m) => m.AccountsPage));
const PlaidCompletePage = lazyPart(() =>
  import("../accounts/PlaidCompletePage").then((m) => m.PlaidCompletePage),
);
const ResetPasswordPage = lazyPart(() =>
  import("../auth/ResetPasswordPage").then((m) => m.ResetPasswordPage),
);
const SignInPage = lazyPart(() => import("../auth/SignInPage").then((m) => m.SignInPage));
const SignUpPage = lazyPart(() => import("../auth/SignUpPage").then((m) => m.SignUpPage));
const VerifyEmailPage = lazyPart(() =>
  import("../auth/VerifyEmailPage").then((m) => m.VerifyEmailPage),
);
const BudgetsPage = lazyPart(() => import("../budgets/BudgetsPage").then((m) => m.BudgetsPage));
const DebtsPage = lazyPart(() => import("../debts/DebtsPage").then((m) => m.DebtsPage));
const OverviewPage = lazyPart(() => import("../insights/OverviewPage").then((m) => m.OverviewPage));
const ReportsPage = lazyPart(() => import("../insights/ReportsPage").then((m) => m.ReportsPage));
const NotificationsPage = lazyPart(() =>
  import("../notifications/NotificationsPage").then((m) => m.NotificationsPage),
);
const RecurringPage = lazyPart(() =>
  import("../recurring/RecurringPage").then((m) => m.RecurringPage),
);
const SavingsPage = lazyPart(() => import("../savings/SavingsPage").then((m) => m.SavingsPage));
const HouseholdSettingsPage = lazyPart(() =>
  import("../settings/HouseholdSettingsPage").then((m) => m.HouseholdSettingsPage),
);
const NotificationSettingsPage = lazyPart(() =>
  import("../settings/NotificationSettingsPage").then((m) => m.NotificationSettingsPage),
);
const ProfilePage = lazyPart(() => import("../settings/ProfilePage").then((m) => m.ProfilePage));
const CategoriesRulesPage = lazyPart(() =>
  import("../transactions/CategoriesRulesPage").then((m) => m.CategoriesRulesPage),
);
const TransactionsPage = lazyPart(() =>
  import("../transactions/TransactionsPage").then((m) => m.TransactionsPage),
);

// The staff console is fetched on the first visit under /admin/.
const AdminConsole = lazy(() => import("../admin/AdminConsole"));

const signedInFrame: readonly Preloadable[] = [
  HouseholdProvider,
  NotificationsProvider,
  AppLayout,
  TourProvider,
];
const settingsPages = (page: Preloadable) => [SettingsLayout, page];

/** The parts each signed-in address shows inside the frame. */
const partsByPath: Readonly<Record<string, readonly Preloadable[]>> = {
  "/": [OverviewPage],
  "/accounts": [AccountsPage],
  "/transactions": [TransactionsPage],
  "/recurring": [RecurringPage],
  "/budgets": [BudgetsPage],
  "/savings": [SavingsPage],
  "/debts": [DebtsPage],
  "/rules": [CategoriesRulesPage],
  "/reports": [ReportsPage],
  "/notifications": [NotificationsPage],
  "/profile": settingsPages(ProfilePage),
  "/settings": settingsPages(ProfilePage),
  "/settings/profile": settingsPages(ProfilePage),
  "/settings/household": settingsPages(HouseholdSettingsPage),
  "/settings/notifications": settingsPages(NotificationSettingsPage),
};

/**
 * Fetches the frame's files and those of the page at `pathname` side by side, rather than each
 * after the one around it has loaded.
 */
function fetchSignedInParts(pathname: string): Promise<unknown> {
  return Promise.all([...signedInFrame.map((part) => part.preload()), fetchPageAt(pathname)]);
}

/** Fetches the files of the page at `pathname`, once; nothing for an address of no page. */
function fetchPageAt(pathname: string): Promise<unknown> {
  return Promise.all((partsByPath[pathname] ?? []).map((part) => part.preload()));
}

/** The route tree: which guards and providers stand around which page. */
export function App() {
  const { status, user, refresh, signedOut } = useSession();
  const { pathname } = useLocation();
  useEffect(() => {
    if (status === "in") void fetchSignedInParts(pathname);
  }, [status, pathname]);
  return (
    <ToastProvider>
      <Routes>
        <Route
          path="/login"
          element={
            <WindowFrame>
              <PageArea>
                <SignInPage
                  onSignedIn={async () => {
                    // The dashboard comes next: its files are fetched while the session is
                    // checked, and it opens once they are in, drawn whole at once. (Opened
                    // earlier, it would show the connecting screen, and React holds back what
                    // replaces a fallback until 300 ms after the fallback appeared.)
                    const parts = fetchSignedInParts("/");
                    await refresh();
                    await parts;
                  }}
                />
              </PageArea>
            </WindowFrame>
          }
        />
        <Route
          path="/signup"
          element={
            <WindowFrame>
              <PageArea>
                <SignUpPage />
              </PageArea>
            </WindowFrame>
          }
        />
        <Route
          path="/verify"
          element={
            <WindowFrame>
              <PageArea>
                <VerifyEmailPage />
              </PageArea>
            </WindowFrame>
          }
        />
        <Route
          path="/reset"
          element={
            <WindowFrame>
              <PageArea>
                <ResetPasswordPage />
              </PageArea>
            </WindowFrame>
          }
        />
        <Route
          path="/plaid/complete"
          element={
            <WindowFrame>
              <PageArea>
                <PlaidCompletePage />
              </PageArea>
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
              {/* The connecting screen stays up while the signed-in frame's files load. */}
              <Suspense fallback={<ConnectingScreen />}>
                <HouseholdProvider>
                  <NotificationsProvider>
                    <AppLayout user={user} onSignOut={signedOut} onHeadingTo={fetchPageAt}>
                      <TourProvider>
                        <PageArea>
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
                                <Route
                                  index
                                  element={<Navigate to="/settings/profile" replace />}
                                />
                                <Route
                                  path="profile"
                                  element={<ProfilePage user={user} onProfileChanged={refresh} />}
                                />
                                <Route
                                  path="household"
                                  element={<HouseholdSettingsPage user={user} />}
                                />
                                <Route
                                  path="notifications"
                                  element={<NotificationSettingsPage />}
                                />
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
                        </PageArea>
                      </TourProvider>
                    </AppLayout>
                  </NotificationsProvider>
                </HouseholdProvider>
              </Suspense>
            </SessionGate>
          }
        />
      </Routes>
    </ToastProvider>
  );
}
