import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import { fetchItems, fetchManualGroups } from "../accounts/api";
import { testAccount, testItem } from "../accounts/testAccounts";
import type { ManualGroup } from "../accounts/types";
import { fetchTransactions } from "../transactions/api";
import { OverviewPage } from "./OverviewPage";

vi.mock("../accounts/api", () => ({ fetchItems: vi.fn(), fetchManualGroups: vi.fn() }));
vi.mock("../transactions/api", () => ({ fetchTransactions: vi.fn() }));
vi.mock("./api", async (importOriginal) => ({
  ...(await importOriginal<typeof import("./api")>()),
  fetchHistory: vi.fn(async () => ({ points: [], trackingSince: null })),
}));
vi.mock("./useApiData", () => ({ useApiData: () => ({ data: null, error: null }) }));

const bank = testItem({
  id: "i",
  institutionName: "Bank",
  accounts: [
    testAccount({ id: "Checking", currentCents: 1_000_00 }),
    testAccount({ id: "Card", type: "credit", currentCents: 300_00 }),
  ],
});

const cash: ManualGroup = {
  kind: "CASH",
  label: "Cash",
  totalCents: 50_00,
  accounts: [
    {
      id: "m",
      name: "Envelope",
      kind: "CASH",
      type: "depository",
      balanceMode: "LEDGER",
      currentCents: 50_00,
      details: null,
      securedDebts: [],
      equityCents: null,
    },
  ],
};

const netWorth = () => screen.getByRole("region", { name: "Net worth" }).textContent;

test("a manual-accounts refresh that fails takes the manual accounts out of the totals the banner speaks of, not out of the count", async () => {
  vi.mocked(fetchItems).mockResolvedValue([bank]);
  vi.mocked(fetchManualGroups).mockResolvedValueOnce([cash]);
  vi.mocked(fetchTransactions).mockResolvedValue({
    rows: [],
    total: 0,
    page: 1,
    pageSize: 25,
    summary: {
      inCents: 0,
      outCents: 0,
      netCents: 0,
      transferCents: 0,
      count: 0,
      topCategories: [],
      uncategorizedCount: 0,
      uncategorizedOutCents: 0,
    },
  });
  render(
    <MemoryRouter>
      <OverviewPage />
    </MemoryRouter>,
  );
  expect(await screen.findByText("$750.00")).toBeInTheDocument();
  expect(netWorth()).toContain("$1,050.00 assets");

  vi.mocked(fetchManualGroups).mockRejectedValue(new Error("Service unavailable"));
  await act(async () => {
    fireEvent.focus(window);
  });
  expect(await screen.findByText(/Net worth below doesn't include them/)).toBeInTheDocument();
  expect(netWorth()).toContain("$700.00");
  expect(netWorth()).toContain("$1,000.00 assets");
  expect(netWorth()).toContain("-$300.00 debts");
  // Left out of the sums only: the manual account still counts among the accounts.
  expect(screen.getByRole("link", { name: "View all 3 →" })).toBeInTheDocument();
});
