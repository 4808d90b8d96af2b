// The day the planning answers (recurring, forecast, budgets, savings) count from. Browser
// tests fix it, together with the seeded money, so figures that depend on the day are stable.
import { Router } from "express";
import { localDate, resetFinance } from "./finance.mjs";
import { HttpError } from "./http.mjs";

/** @type {string | null} */
let fixedToday = null;

/** The planning day: the fixed one in tests, else the stand-in's local date. */
export function planningToday() {
  return fixedToday ?? localDate(new Date());
}

export function resetPlanningClock() {
  fixedToday = null;
}

export function planningClockTestRouter() {
  const router = Router();
  // Fixes the day and seeds the household's money again as of that day.
  router.post("/today", (req, res) => {
    const date = req.body?.date;
    if (typeof date !== "string" || !/^\d{4}-\d{2}-\d{2}$/.test(date)) {
      throw new HttpError(400, "date must be YYYY-MM-DD", "VALIDATION_ERROR");
    }
    fixedToday = date;
    resetFinance(new Date(`${date}T12:00:00`));
    res.status(204).end();
  });
  return router;
}
