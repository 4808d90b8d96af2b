import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fetchItems, fetchManualGroups } from "../accounts/api";
import { apiUrl } from "../api/client";
import { fetchBudgetMonth } from "../budgets/api";
import { getDebtsOverview } from "../debts/api";
import {
  cashFlowPath,
  commitmentsPath,
  fetchAnswer,
  fetchHistory,
  insightsPath,
  pacePath,
  parseCashFlow,
  parseCommitments,
  parseInsights,
  parsePace,
  parseReportMonths,
  reportMonthsPath,
} from "../insights/api";
import { fetchForecast, fetchRecurring } from "../recurring/api";
import { fetchSavings } from "../savings/api";
import {
  fetchCategories,
  fetchCategoryDetails,
  fetchMerchants,
  fetchReviewList,
  fetchRules,
  fetchTransactions,
} from "../transactions/api";
import { demoItems, demoNetWorth } from "./demoAccounts";
import { demoCategoryDetail, demoMerchants, demoRules } from "./demoCategories";
import { installDemoFetch, removeDemoFetch } from "./demoFetch";
import { demoBudgets, demoDebts, demoSavings } from "./demoPlanning";
import { demoCommitments, demoForecast, demoRecurring } from "./demoRecurring";
import { demoReportInsights, demoReportMonths } from "./demoReports";
import { DEMO_CATEGORIES, demoToday } from "./demoSeeds";
import { demoTransactionPage } from "./demoTransactions";

const pageFetch = window.fetch;
const recorder = vi.fn<typeof window.fetch>(async () => new Response("from the service"));

beforeEach(() => {
  recorder.mockClear();
  window.fetch = recorder;
});

afterEach(() => {
  removeDemoFetch();
  window.fetch = pageFetch;
});

const init = { method: "GET", headers: { authorization: "Bearer t" } } satisfies RequestInit;

describe("while the tour runs", () => {
  beforeEach(() => {
    installDemoFetch();
  });

  test.each<[string, RequestInfo | URL, RequestInit | undefined]>([
    ["a sign-in call", apiUrl("/api/auth/sign-in"), { method: "POST", body: "{}" }],
    ["the tour's state", apiUrl("/api/profile/tour"), undefined],
    ["the tour's completion", apiUrl("/api/profile/tour"), { method: "POST" }],
    ["a profile call as a Request", new Request(apiUrl("/api/profile/avatar")), undefined],
    ["a page file", "/assets/logo.svg", undefined],
    ["another site's API", "https://errors.example/api/42/envelope/", { method: "POST" }],
    ["a path only beginning like the API", "/apix/plaid/items", undefined],
    ["the household", apiUrl("/api/household"), init],
    ["notifications as a URL", new URL(apiUrl("/api/notifications")), undefined],
    [
      "a transaction's detail as a Request",
      new Request(apiUrl("/api/plaid/transactions/t1")),
      undefined,
    ],
    ["a report PDF of no month", apiUrl("/api/reports/monthly/latest/pdf"), init],
  ])("%s reaches the service unchanged", async (_, input, options) => {
    const response = await window.fetch(input, options);
    expect(await response.text()).toBe("from the service");
    expect(recorder).toHaveBeenCalledTimes(1);
    expect(recorder.mock.calls[0]?.[0]).toBe(input);
    expect(recorder.mock.calls[0]?.[1]).toBe(options);
    // A detached fetch throws "Illegal invocation" in a browser.
    expect(recorder.mock.contexts[0]).toBe(window);
  });

  test.each<[string, RequestInfo | URL, RequestInit | undefined, unknown]>([
    [
      "a read on the page's origin",
      "/api/plaid/categories",
      undefined,
      expect.arrayContaining(["Dining"]),
    ],
    ["a read on the API origin", apiUrl("/api/plaid/manual/accounts"), init, []],
    ["a read as a URL", new URL(apiUrl("/api/plaid/transactions/pairs/review")), undefined, []],
    [
      "a read as a Request",
      new Request(apiUrl("/api/plaid/rules")),
      undefined,
      [expect.objectContaining({ id: "demo-rule-coffee" })],
    ],
    ["a write by its options", apiUrl("/api/plaid/transactions/t1"), { method: "patch" }, {}],
    [
      "a write by its Request",
      new Request(apiUrl("/api/plaid/budgets"), { method: "PUT", body: "{}" }),
      undefined,
      {},
    ],
    [
      "a write whose options override its Request",
      new Request(apiUrl("/api/plaid/rules")),
      { method: "DELETE" },
      {},
    ],
    ["a household change", apiUrl("/api/household/members"), { method: "POST" }, {}],
    ["a notification mark", apiUrl("/api/notifications/read"), { method: "POST" }, {}],
    ["a write to a report PDF", apiUrl("/api/reports/monthly/2026-02/pdf"), { method: "POST" }, {}],
  ])("%s is answered here and never sent", async (_, input, options, body) => {
    const response = await window.fetch(input, options);
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("application/json");
    expect(await response.json()).toEqual(body);
    expect(recorder).not.toHaveBeenCalled();
  });

  test("a read its caller gave up on fails as the network's would", async () => {
    const controller = new AbortController();
    controller.abort(new DOMException("gone", "AbortError"));
    await expect(
      window.fetch(apiUrl("/api/plaid/items"), { signal: controller.signal }),
    ).rejects.toMatchObject({ name: "AbortError" });
    expect(recorder).not.toHaveBeenCalled();
  });

  test("a month's report PDF is the sample from the service's origin, with the same options", async () => {
    await window.fetch(apiUrl("/api/reports/monthly/2026-02/pdf"), init);
    expect(recorder).toHaveBeenCalledTimes(1);
    expect(recorder.mock.calls[0]?.[0]).toBe(apiUrl("/api/reports/demo/pdf"));
    expect(recorder.mock.calls[0]?.[1]).toBe(init);
  });
});

describe("installing and removing", () => {
  test("removing gives the page its own fetch back", async () => {
    installDemoFetch();
    expect(window.fetch).not.toBe(recorder);
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
    await window.fetch(apiUrl("/api/plaid/items"), { method: "DELETE" });
    expect(recorder).toHaveBeenCalledTimes(1);
  });

  test("a second install keeps the first original", async () => {
    installDemoFetch();
    const interceptor = window.fetch;
    installDemoFetch();
    expect(window.fetch).toBe(interceptor);
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
  });

  test("removing when not installed changes nothing, and a later install still works", async () => {
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
    installDemoFetch();
    await window.fetch(apiUrl("/api/plaid/items"), { method: "DELETE" });
    expect(recorder).not.toHaveBeenCalled();
  });
});

describe("the pages' own calls while the tour runs", () => {
  beforeEach(() => {
    // One instant for the page's call and the expected figures, so sync times agree.
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-09T17:00:00Z"));
    installDemoFetch();
  });

  afterEach(() => {
    vi.useRealTimers();
  });

  test.each<[string, () => Promise<unknown>, () => unknown]>([
    ["banks", fetchItems, demoItems],
    ["manual accounts", fetchManualGroups, () => []],
    [
      "transactions",
      () => fetchTransactions({ search: "coffee", page: 2 }),
      () => demoTransactionPage("coffee", null),
    ],
    ["categories", fetchCategories, () => [...DEMO_CATEGORIES]],
    ["category details", fetchCategoryDetails, demoCategoryDetail],
    ["rules", fetchRules, demoRules],
    ["merchants", fetchMerchants, demoMerchants],
    ["transfers to review", fetchReviewList, () => []],
    ["net worth", () => fetchHistory("1y"), () => demoNetWorth("1y")],
    ["budgets", () => fetchBudgetMonth("2026-02"), () => demoBudgets("2026-02")],
    ["savings", fetchSavings, demoSavings],
    ["recurring", fetchRecurring, demoRecurring],
    ["forecast", fetchForecast, demoForecast],
    ["commitments", () => fetchAnswer(commitmentsPath, parseCommitments), demoCommitments],
    [
      "report months",
      () => fetchAnswer(reportMonthsPath, parseReportMonths),
      () => demoReportMonths().months,
    ],
    [
      "report insights",
      () => fetchAnswer(insightsPath("2026-02"), parseInsights),
      () => demoReportInsights("2026-02"),
    ],
  ])("%s read back exactly as built, without the network", async (_, call, built) => {
    expect(await call()).toEqual(built());
    expect(recorder).not.toHaveBeenCalled();
  });

  test("the debts page reads the card and the default plan", async () => {
    const overview = await getDebtsOverview();
    expect(overview.debts).toEqual(demoDebts().debts);
    expect(overview.plan).toEqual({ strategy: "AVALANCHE", extraCents: 0 });
  });

  test("the dashboard's cash flow and pace answer for today", async () => {
    const today = demoToday();
    expect(await fetchAnswer(cashFlowPath, parseCashFlow)).toMatchObject({ today });
    expect(await fetchAnswer(pacePath, parsePace)).toMatchObject({ today });
    expect(recorder).not.toHaveBeenCalled();
  });
});
