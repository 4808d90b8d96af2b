// The stand-in's one "today": the day the planning answers (recurring, forecast, budgets,
// savings) and the debts overview count from. Browser tests fix it so that figures that depend
// on the day are stable.
import { Router } from "express";
import { localDate, resetFinance } from "./finance.mjs";
import { HttpError } from "./http.mjs";

/** @type {string | null} */
let fixedToday = null;

/** The day: the fixed one in tests, else the stand-in's local date. */
export function standInToday() {
  return fixedToday ?? localDate(new Date());
}

export function resetClock() {
  fixedToday = null;
}

const isDate = (/** @type {unknown} */ v) =>
  typeof v === "string" && /^\d{4}-\d{2}-\d{2}$/.test(v) && !Number.isNaN(Date.parse(v));

export function clockTestRouter() {
  const router = Router();
  // Fixes the day (null goes back to the local date). With `reseedMoney` the household's money
  // is seeded again as of that day, so the planning figures match it; without, the money stays.
  router.post("/today", (req, res) => {
    const date = req.body?.date;
    if (date !== null && !isDate(date)) {
      throw new HttpError(400, "date must be YYYY-MM-DD or null", "VALIDATION_ERROR");
    }
    fixedToday = date;
    if (req.body?.reseedMoney === true) {
      resetFinance(date === null ? new Date() : new Date(`${date}T12:00:00`));
    }
    res.status(204).end();
  });
  return router;
}
