// Builds the stand-in's HTTP application; socket.io attaches to the server that listens on it.
import express from "express";
import {
  accountsRouter,
  accountsTestRouter,
  bankPageRouter,
  plaidCompleteRouter,
  resetAccounts,
} from "./accounts.mjs";
import { authRouter, signupRouter } from "./auth.mjs";
import {
  householdRouter,
  householdTestRouter,
  resetHouseholds,
  viewerGuard,
} from "./household.mjs";
import { cors, errorHandler, HttpError, rateLimit } from "./http.mjs";
import { insightsRouter } from "./insights.mjs";
import {
  notificationsRouter,
  notificationsTestRouter,
  resetNotifications,
} from "./notifications.mjs";
import { monthlyReportsRouter } from "./reports.mjs";
import { resetStore } from "./store.mjs";
import { hookMiddleware, testRouter } from "./testHooks.mjs";
import { resetTour, stopImpersonatingRouter, tourRouter, tourTestRouter } from "./tour.mjs";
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
      resetTour();
      resetAccounts();
    }),
  );
  app.use("/__test/household", householdTestRouter());
  app.use("/__test", notificationsTestRouter());
  app.use("/__test", tourTestRouter());
  app.use("/__test/plaid", accountsTestRouter());
  app.use("/__test/plaid", transactionsTestRouter());
  app.use(hookMiddleware);
  app.use("/api", limiter);
  app.use("/__bank", bankPageRouter());
  app.use("/plaid/complete", plaidCompleteRouter());
  app.get("/api/health", (_req, res) => {
    res.json({ ok: true });
  });
  app.use("/api", viewerGuard);
  app.use("/api/auth/admin", stopImpersonatingRouter());
  app.use("/api/auth", authRouter(origins));
  app.use("/api/household", householdRouter());
  app.use("/api/notifications", notificationsRouter());
  app.use("/api/profile", tourRouter());
  app.use("/api/signup", signupRouter());
  // The ledger's list answers before the accounts router's register list.
  app.use("/api/plaid", transactionsRouter());
  app.use("/api/plaid", accountsRouter());
  app.use("/api/plaid", insightsRouter());
  app.use("/api/reports", reportsRouter());
  app.use("/api/reports", monthlyReportsRouter());
  app.use("/api", () => {
    throw new HttpError(404, "Not found", "NOT_FOUND");
  });
  app.use(errorHandler);
  return app;
}
