import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { addDays } from "../domain/dates";
import { describeInZones } from "../test/timeZones";
import { demoItems, demoNetWorth } from "./demoAccounts";
import { demoCategoryDetail, demoMerchants, demoRules } from "./demoCategories";
import { demoBudgets } from "./demoPlanning";
import { demoForecast, demoRecurring } from "./demoRecurring";
import { demoReportInsights, demoReportMonths } from "./demoReports";
import { demoResponse } from "./demoResponse";
import { DEMO_STREAMS } from "./demoSeeds";
import { demoRows } from "./demoTransactions";

// 17:00 UTC on 2026-03-09: in New York the day after clocks went forward, in Auckland already
// the 10th. Dates counted back from today cross the change in New York.
const now = "2026-03-09T17:00:00Z";
const todayIn: Record<string, string> = {
  "America/New_York": "2026-03-09",
  "Pacific/Auckland": "2026-03-10",
};

function get(path: string): object | undefined {
  return demoResponse(new URL(path, "http://page.test"), "GET");
}

/** Every number anywhere in an answer. */
function numbersIn(value: unknown): number[] {
  if (typeof value === "number") return [value];
  if (typeof value !== "object" || value === null) return [];
  return Object.values(value).flatMap(numbersIn);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(now));
});

afterEach(() => {
  vi.useRealTimers();
});

describeInZones("the demonstration data", (zone) => {
  const today = todayIn[zone] ?? "";
  const day = (n: number) => addDays(today, n);

  test("a search for coffee keeps the three coffee shops, newest first, whatever the page", () => {
    expect(get("/api/plaid/transactions?search=%20Coffee%20&page=3")).toMatchObject({
      rows: [
        { name: "Blue Bottle Coffee", date: day(-3) },
        { name: "La Colombe Coffee", date: day(-9) },
        { name: "Drip Coffee Roasters", date: day(-16) },
      ],
      total: 3,
      page: 1,
      summary: { outCents: 650 + 575 + 540, count: 3 },
    });
  });

  test("a category keeps its exact matches only", () => {
    expect(get("/api/plaid/transactions?category=Income")).toMatchObject({
      rows: [
        { name: "Acme Payroll", date: day(-5) },
        { name: "Acme Payroll", date: day(-19) },
      ],
      total: 2,
    });
    expect(get("/api/plaid/transactions?category=income")).toMatchObject({ rows: [], total: 0 });
  });

  test("the recent list: dates across the clock change, ids, and the one pending row", () => {
    const rows = demoRows();
    expect(rows).toHaveLength(15);
    expect(rows[0]).toMatchObject({ name: "Starbucks", date: day(-1), pending: true });
    expect(rows.filter((row) => row.pending)).toHaveLength(1);
    expect(rows[1]?.id).toBe(`demo-whole-foods-market-${day(-2)}`);
    expect(rows[9]?.id).toBe(`demo-trader-joe-s-${day(-10)}`);
    expect(rows.at(-1)?.date).toBe(day(-19));
  });

  test("the card carries the everyday spending; checking the pay and the monthly bills", () => {
    const namesOn = (accountId: string, institutionName: string) =>
      demoRows()
        .filter((row) => row.accountId === accountId && row.institutionName === institutionName)
        .map((row) => row.name);
    expect(namesOn("demo-card", "American Express")).toEqual([
      "Starbucks",
      "Whole Foods Market",
      "Blue Bottle Coffee",
      "Shell Gas",
      "Chipotle",
      "Amazon",
      "La Colombe Coffee",
      "Trader Joe's",
      "Drip Coffee Roasters",
    ]);
    expect(namesOn("demo-checking", "Chase")).toEqual([
      "Acme Payroll",
      "Netflix",
      "City Power & Light",
      "Spotify",
      "Sunrise Property Rent",
      "Acme Payroll",
    ]);
  });

  test("categories count their rows; the merchants are the fourteen distinct ones", () => {
    expect(
      Object.fromEntries(demoCategoryDetail().map((c) => [c.name, c.transactionCount])),
    ).toEqual({
      Dining: 5,
      Groceries: 2,
      Housing: 1,
      Income: 2,
      Shopping: 1,
      Subscriptions: 2,
      Transport: 1,
      Utilities: 1,
    });
    const merchants = demoMerchants();
    expect(merchants).toHaveLength(14);
    expect(merchants.slice(0, 5).map((m) => m.label)).toEqual([
      "Starbucks",
      "Whole Foods",
      "Blue Bottle Coffee",
      "Shell",
      "Acme Inc",
    ]);
    // The rule's merchant is one the rules page can offer.
    const keys = merchants.map((m) => m.merchantKey);
    expect(demoRules().every((rule) => keys.includes(rule.merchantKey))).toBe(true);
  });

  test("recurring: the pay and rent per month, and the totals", () => {
    const { streams, totals } = demoRecurring();
    const monthly = Object.fromEntries(streams.map((s) => [s.id, s.monthlyCents]));
    expect(monthly).toMatchObject({ "demo-payroll": 693_333, "demo-rent": 180_000 });
    expect(totals).toEqual({
      outflowMonthlyCents: 192_338,
      inflowMonthlyCents: 693_333,
      netMonthlyCents: 500_995,
      alertCount: 0,
    });
    expect(streams[0]).toMatchObject({
      averageCents: 180_000,
      lastCents: 180_000,
      predictedNextDate: day(16),
      lastDate: day(-14),
      charges: [
        { id: "demo-rent-charge-0", date: day(-14), amountCents: -180_000 },
        { id: "demo-rent-charge-1", date: day(-44), amountCents: -180_000 },
      ],
    });
  });

  test("each stream's average and last amounts are its seed's cents, unsigned", () => {
    expect(demoRecurring().streams.map((s) => [s.id, s.averageCents, s.lastCents])).toEqual(
      DEMO_STREAMS.map((seed) => [seed.id, seed.cents, seed.cents]),
    );
  });

  test("the forecast rises 3,000 a day from checking's balance, less the rent from day 16, with no events", () => {
    const [checking] = demoForecast().accounts;
    expect(checking?.events).toEqual([]);
    expect(checking?.points).toEqual(
      Array.from({ length: 31 }, (_, n) => ({
        date: day(n),
        balanceCents: 482_350 + 3_000 * n - (n >= 16 ? 180_000 : 0),
      })),
    );
  });

  const forecastAccount = () => demoForecast().accounts[0];
  const monthlyOf = (id: string) => demoRecurring().streams.find((s) => s.id === id)?.monthlyCents;
  test.each<[string, () => unknown, unknown]>([
    [
      "a coffee search keeps the three coffee shops, newest first, whatever the page",
      () => get("/api/plaid/transactions?search=coffee&page=2"),
      expect.objectContaining({
        rows: [
          expect.objectContaining({ name: "Blue Bottle Coffee", date: day(-3) }),
          expect.objectContaining({ name: "La Colombe Coffee", date: day(-9) }),
          expect.objectContaining({ name: "Drip Coffee Roasters", date: day(-16) }),
        ],
        total: 3,
      }),
    ],
    [
      "the payroll's monthly amount, 320,000 × 26 ÷ 12 rounded",
      () => monthlyOf("demo-payroll"),
      693_333,
    ],
    ["the rent's monthly amount", () => monthlyOf("demo-rent"), 180_000],
    [
      "the forecast's lowest point, on rent day",
      () => forecastAccount()?.lowest,
      { date: day(16), balanceCents: 350_350 },
    ],
    [
      "the forecast's last point, today + 30",
      () => forecastAccount()?.points.at(-1),
      { date: day(30), balanceCents: 392_350 },
    ],
    [
      "the one pending row, yesterday's Starbucks",
      () =>
        demoRows()
          .filter((row) => row.pending)
          .map((row) => [row.name, row.date]),
      [["Starbucks", day(-1)]],
    ],
  ])("%s", (_, actual, expected) => {
    expect(actual()).toEqual(expected);
  });

  test("the dashboard's commitments hold the bills of the next two weeks", () => {
    expect(get("/api/plaid/insights/commitments")).toEqual({
      availableCents: 478_200 + 1_250_000,
      dueCents: 0,
      cushionCents: 1_728_200,
      bills: [],
      windowEnd: day(14),
      today,
      lowest: null,
    });
  });

  test.each([
    ["1m", 30],
    ["3m", 90],
    ["1y", 365],
    ["all", 420],
    [null, 30],
    ["5y", 30],
    ["constructor", 30],
  ])("net worth for range %s: n + 1 points up to today, none NaN", (range, n) => {
    const { points, trackingSince } = demoNetWorth(range);
    expect(points).toHaveLength(n + 1);
    expect(trackingSince).toBe(day(-n));
    expect(points.at(-1)).toMatchObject({ date: today, debtCents: 68_420 });
    expect(points[0]).toMatchObject({ debtCents: 90_420 });
    expect(numbersIn(points).every(Number.isFinite)).toBe(true);
  });

  test("net worth without a range answers the month", () => {
    expect(get("/api/plaid/balances/history")).toEqual(demoNetWorth("1m"));
  });

  test("budgets show the month asked for, else today's", () => {
    expect(demoBudgets("2026-01")).toMatchObject({ month: "2026-01", current: false });
    expect(demoBudgets(null)).toMatchObject({ month: today.slice(0, 7), current: true });
    expect(get("/api/plaid/budgets?month=2025-13")).toMatchObject({ month: today.slice(0, 7) });
  });

  test("reports: twelve months, newest first and under way; insights link real rows", () => {
    const { months } = demoReportMonths();
    expect(months.map((m) => m.month).slice(0, 2)).toEqual(["2026-03", "2026-02"]);
    expect(months).toHaveLength(12);
    expect(months[0]?.partial).toBe(true);
    expect(months.every((m) => m.transactionCount === 15)).toBe(true);

    const insights = get("/api/reports/monthly/2026-02/insights");
    expect(insights).toMatchObject({ month: "2026-02", partial: false });
    expect(demoReportInsights("2026-03").partial).toBe(true);
    const ids = demoRows().map((row) => row.id);
    for (const anomaly of demoReportInsights("2026-03").anomalies) {
      expect(ids).toContain(anomaly.transactionId);
    }
  });

  test("the bank connections carry the three accounts", () => {
    expect(demoItems()).toMatchObject([
      { id: "demo-chase", accounts: [{ id: "demo-checking" }, { id: "demo-savings" }] },
      { id: "demo-amex", accounts: [{ id: "demo-card" }] },
    ]);
  });
});

test.each([
  ["a single transaction", "/api/plaid/transactions/demo-starbucks-2026-03-08"],
  ["the household", "/api/household"],
  ["notifications", "/api/notifications"],
  ["a report month that is not one", "/api/reports/monthly/latest/insights"],
  ["a prototype key", "/api/constructor"],
])("a GET the data does not know (%s) gets nothing", (_, path) => {
  expect(get(path)).toBeUndefined();
});

test.each(["POST", "PATCH", "PUT", "DELETE"])("a %s is answered with an empty object", (method) => {
  expect(demoResponse(new URL("http://page.test/api/plaid/transactions/x"), method)).toEqual({});
});
