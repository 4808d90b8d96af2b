// Which demonstration answer a request of the service's API gets while the tour runs.

import { monthlyCashFlow } from "../domain/spending";
import { buildSpendingPace } from "../planning/pace";
import { demoItems, demoNetWorth } from "./demoAccounts";
import { demoCategoryDetail, demoMerchants, demoRules } from "./demoCategories";
import { demoBudgets, demoDebts, demoSavings } from "./demoPlanning";
import { demoCommitments, demoForecast, demoRecurring } from "./demoRecurring";
import { demoReportInsights, demoReportMonths } from "./demoReports";
import { DEMO_CATEGORIES, demoToday } from "./demoSeeds";
import { demoHistory, demoTransactionPage } from "./demoTransactions";

type Answer = (query: URLSearchParams) => object;

/** The reads the demonstration data answers, by exact path. */
const answers: Readonly<Record<string, Answer>> = {
  "/api/plaid/items": demoItems,
  "/api/plaid/manual/accounts": () => [],
  "/api/plaid/transactions": (query) =>
    demoTransactionPage(query.get("search"), query.get("category")),
  "/api/plaid/balances/history": (query) => demoNetWorth(query.get("range")),
  "/api/plaid/insights/cash-flow": () => {
    const today = demoToday();
    return { months: monthlyCashFlow(demoHistory(), today), today };
  },
  "/api/plaid/insights/commitments": demoCommitments,
  "/api/plaid/insights/pace": () => buildSpendingPace(demoHistory(), demoToday()),
  "/api/plaid/budgets": (query) => demoBudgets(query.get("month")),
  "/api/plaid/categories": () => [...DEMO_CATEGORIES],
  "/api/plaid/categories/detail": demoCategoryDetail,
  "/api/plaid/rules": demoRules,
  "/api/plaid/merchants": demoMerchants,
  "/api/plaid/savings": demoSavings,
  "/api/plaid/debts": demoDebts,
  "/api/plaid/recurring": demoRecurring,
  "/api/plaid/forecast": demoForecast,
  "/api/plaid/transactions/pairs/review": () => [],
  "/api/reports/months": demoReportMonths,
};

const insightsPath = /^\/api\/reports\/monthly\/(\d{4}-\d{2})\/insights$/;

/**
 * The value to answer as JSON, or undefined when the request must reach the service. Writes
 * get an empty object: nothing is stored while the tour runs.
 */
export function demoResponse(url: URL, method: string): object | undefined {
  if (method !== "GET") return {};
  const answer = Object.hasOwn(answers, url.pathname) ? answers[url.pathname] : undefined;
  if (answer) return answer(url.searchParams);
  const month = insightsPath.exec(url.pathname)?.[1];
  return month === undefined ? undefined : demoReportInsights(month);
}
