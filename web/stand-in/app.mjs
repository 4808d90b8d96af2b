// Builds the stand-in's HTTP application; socket.io attaches to the server that listens on it.
import express from "express";
import {
  accountsRouter,
  accountsTestRouter,
  bankPageRouter,
  plaidCompleteRouter,
  resetAccounts,
} from "./accounts.mjs";
import {
  adminRouter,
  adminTestRouter,
  impersonationGuard,
  resetAdmin,
  staffAuthRouter,
} from "./admin.mjs";
import { authRouter, signupRouter } from "./auth.mjs";
import { budgetsRouter } from "./budgets.mjs";
import { clockTestRouter, resetClock } from "./clock.mjs";
import { debtsRouter, debtsTestRouter, resetDebts } from "./debts.mjs";
import { resetFinance } from "./finance.mjs";
import {
  householdRouter,
  householdTestRouter,
  resetHouseholds,
  viewerGuard,
} from "./household.mjs";
import { householdSettingsRouter } from "./householdSettings.mjs";
import { cors, errorHandler, HttpError, rateLimit } from "./http.mjs";
import { insightsRouter } from "./insights.mjs";
import {
  notificationsRouter,
  notificationsTestRouter,
  resetNotifications,
} from "./notifications.mjs";
import { profileAuthRouter, profilePictureRouter, resetProfiles } from "./profile.mjs";
import { recurringRouter } from "./recurring.mjs";
import { monthlyReportsRouter } from "./reports.mjs";
import { savingsRouter } from "./savings.mjs";
import { resetStore } from "./store.mjs";
import { hookMiddleware, testRouter } from "./testHooks.mjs";
import { stopImpersonatingRouter, tourRouter, tourTestRouter } from "./tour.mjs";
import { reportsRouter, transactionsRouter, transactionsTestRouter } from "./transactions.mjs";

export const defaultOrigins = [
  "http://127.0.0.1:4173",
  "http://127.0.0.1:4200",
  "http://localhost:4200",
  "talvik://localhost",
];

// Sign-in attempts and mail sends are the calls worth guessing at; everything else is generous.
const strictLimit = 20;
const looseLimit = 600;
const strictPaths =
  /^\/api\/(auth\/(sign-in|sign-up|two-factor|send-verification|request-password|reset-password)|signup\/)/;

/** @param {{ origins?: string[] }} [options] */
export async function createApp(options = {}) {
  const origins = options.origins ?? defaultOrigins;
  await resetStore();
  resetFinance();
  resetHouseholds();
  resetAdmin();
  const limiter = rateLimit((path) => (strictPaths.test(path) ? strictLimit : looseLimit));

  const app = express();
  app.disable("x-powered-by");
  app.set("etag", false);
  app.use(cors(new Set(origins)));
  app.use(express.json({ limit: "1mb" }));
  app.use(
    "/__test",
    testRouter(() => {
      limiter.clear();
      resetHouseholds();
      resetNotifications();
      resetAccounts();
      resetDebts();
      resetAdmin();
      resetProfiles();
      resetClock();
    }),
  );
  app.use("/__test/household", householdTestRouter());
  app.use("/__test", notificationsTestRouter());
  app.use("/__test", tourTestRouter());
  app.use("/__test", debtsTestRouter());
  app.use("/__test/plaid", accountsTestRouter());
  app.use("/__test", adminTestRouter());
  app.use("/__test/plaid", transactionsTestRouter());
  app.use("/__test", clockTestRouter());
  app.use(hookMiddleware);
  app.use("/api", limiter);
  app.use("/__bank", bankPageRouter());
  app.use("/plaid/complete", plaidCompleteRouter());
  app.get("/api/health", (_req, res) => {
    res.json({ ok: true });
  });
  app.use("/api", viewerGuard);
  app.use("/api", impersonationGuard);
  app.use("/api/auth/admin", stopImpersonatingRouter());
  app.use("/api/auth/admin", staffAuthRouter());
  app.use("/api/admin", adminRouter(origins));
  app.use("/api/auth", profileAuthRouter());
  app.use("/api/auth", authRouter(origins));
  app.use("/api/household", householdRouter());
  app.use("/api/household", householdSettingsRouter(origins));
  app.use("/api/notifications", notificationsRouter());
  app.use("/api/profile", tourRouter());
  app.use("/api/profile", profilePictureRouter());
  app.use("/api/signup", signupRouter());
  app.use("/api/plaid", debtsRouter());
  // The ledger's list answers before the accounts router's register list.
  app.use("/api/plaid", transactionsRouter());
  app.use("/api/plaid", accountsRouter());
  app.use("/api/plaid", recurringRouter());
  app.use("/api/plaid", budgetsRouter());
  app.use("/api/plaid", savingsRouter());
  app.use("/api/plaid", insightsRouter());
  app.use("/api/reports", reportsRouter());
  app.use("/api/reports", monthlyReportsRouter());
  app.use("/api", () => {
    throw new HttpError(404, "Not found", "NOT_FOUND");
  });
  app.use(errorHandler);
  return app;
}
