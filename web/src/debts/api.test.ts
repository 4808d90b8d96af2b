import { beforeEach, describe, expect, test, vi } from "vitest";
import { jsonRequest } from "../api/client";
import { parseDebtsOverview, saveDebtTerms, savePlan } from "./api";
import type { Liability } from "./liability";

vi.mock("../api/client", () => ({ apiRequest: vi.fn(), jsonRequest: vi.fn() }));

const terms: Liability = {
  kind: "LOAN",
  interestRateBps: 625,
  minimumPaymentCents: null,
  nextDueDate: null,
  originationPrincipalCents: null,
  expectedPayoffDate: null,
};

describe("debts endpoints", () => {
  beforeEach(() => {
    vi.mocked(jsonRequest).mockResolvedValue(undefined);
  });

  test.each([
    ["MANUAL", "/api/plaid/manual/accounts/man%2Fa%201", { liability: terms }],
    ["PLAID", "/api/plaid/debts/man%2Fa%201/liability", terms],
  ] as const)(
    "a %s debt's terms go to its own path, the id encoded",
    async (origin, path, body) => {
      await saveDebtTerms({ accountId: "man/a 1", origin }, terms);
      expect(jsonRequest).toHaveBeenCalledWith(path, "PATCH", body);
    },
  );

  test.each([
    [{}, null],
    [{ today: "soon" }, null],
    [{ today: "2026-12-16" }, "2026-12-16"],
  ])("a plan saved and answered %j gives the overview of %s", async (answer, today) => {
    vi.mocked(jsonRequest).mockResolvedValue(answer);
    const saved = await savePlan({
      strategy: "SNOWBALL",
      extraCents: 0,
      order: [],
      minimumOnly: [],
    });
    expect(saved?.today ?? null).toBe(today);
  });

  test("an answer is read defensively: unknown strategy, bad numbers and records are dropped", () => {
    const read = parseDebtsOverview({
      today: "2026-12-16",
      totalCents: 1.5,
      debts: [
        { accountId: "a", name: "Visa", kind: "BOAT", balanceCents: 500, aprs: [{ type: "x" }] },
        { name: "no id" },
      ],
      plan: { strategy: "FASTEST", extraCents: -5, lanes: "ignored" },
    });
    expect(read.totalCents).toBe(0);
    expect(read.debts).toHaveLength(1);
    expect(read.debts[0]).toMatchObject({ kind: "LOAN", balanceCents: 500, aprs: [] });
    expect(read.plan).toEqual({ strategy: "AVALANCHE", extraCents: 0 });
    expect(() => parseDebtsOverview({})).toThrow();
  });
});
