import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { ApiError } from "../api/errors";
import { buildPayoffPlan } from "../planning/payoff";
import type { PlanDraft } from "../planning/types";
import { ToastProvider } from "../ui/toast";
import { getDebtsOverview, savePlan } from "./api";
import { DebtsPage } from "./DebtsPage";
import { planStatusLabel } from "./debtCardText";
import { debtFreeLabel, laneEndLabel } from "./monthLabel";
import { applyDraft, type DebtsAnswer } from "./planDraft";
import { debt, workedToday } from "./testDebts";

vi.mock("./api", () => ({ getDebtsOverview: vi.fn(), savePlan: vi.fn(), saveDebtTerms: vi.fn() }));

const overview: DebtsAnswer = {
  today: workedToday,
  totalCents: 55_000,
  weightedAprBps: null,
  monthlyMinimumCents: 3_000,
  nextDue: null,
  debts: [
    debt({ accountId: "A", name: "Card A", balanceCents: 10_000, minimumPaymentCents: 2_000 }),
    debt({ accountId: "B", name: "Loan B", balanceCents: 50_000, minimumPaymentCents: 1_000 }),
    debt({ accountId: "C", name: "Old card", balanceCents: -5_000, minimumPaymentCents: null }),
  ],
  plan: { strategy: "AVALANCHE", extraCents: 5_000 },
};

function renderPage() {
  render(
    <MemoryRouter>
      <ToastProvider>
        <DebtsPage />
      </ToastProvider>
    </MemoryRouter>,
  );
}

describe("the debts page", () => {
  beforeEach(() => {
    vi.mocked(getDebtsOverview).mockResolvedValue(overview);
  });

  test("a failed load shows its error text alone, with nothing to retry", async () => {
    vi.mocked(getDebtsOverview).mockRejectedValue(new ApiError("Debts are resting", 503));
    renderPage();
    expect(screen.getByText("Loading debts…")).toBeInTheDocument();
    const box = await screen.findByText("Debts are resting");
    expect(box).toHaveAttribute("role", "alert");
    expect(box).toHaveTextContent(/^Debts are resting$/);
    expect(screen.queryByRole("button", { name: "Retry" })).toBeNull();
  });

  test("without debts it points to the accounts", async () => {
    vi.mocked(getDebtsOverview).mockResolvedValue({ ...overview, debts: [] });
    renderPage();
    expect(await screen.findByText("No debt detail yet.")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Go to Accounts" })).toHaveAttribute(
      "href",
      "/accounts",
    );
  });

  test("a save answered without the overview asks for it again and keeps the page", async () => {
    vi.mocked(savePlan).mockResolvedValue(null);
    vi.mocked(getDebtsOverview).mockClear();
    // Each load answers a record of its own, as the service does.
    vi.mocked(getDebtsOverview).mockImplementation(async () => ({ ...overview }));
    renderPage();
    await screen.findByRole("article", { name: "Card A" });
    fireEvent.click(screen.getByRole("button", { name: "+$50" }));
    fireEvent.click(screen.getByRole("button", { name: "Save plan" }));
    await waitFor(() => expect(getDebtsOverview).toHaveBeenCalledTimes(2));
    expect(await screen.findByRole("article", { name: "Card A" })).toBeInTheDocument();
    // The second answer lands a moment after the call: wait for the stored plan to show again.
    await waitFor(() => expect(screen.getByLabelText("Extra a month")).toHaveValue("50"));
    expect(screen.queryByText(/undefined|NaN/)).toBeNull();
  });

  test("rates read without trailing zeros: the average, a card's header and its rate lines", async () => {
    const card = debt({
      accountId: "A",
      name: "Card A",
      effectiveAprBps: 2_400,
      aprs: [
        { type: "purchase_apr", aprBps: 2_450, balanceSubjectToAprCents: 6_000 },
        { type: "cash_apr", aprBps: 610, balanceSubjectToAprCents: 4_000 },
      ],
    });
    vi.mocked(getDebtsOverview).mockResolvedValue({
      ...overview,
      weightedAprBps: 1_000,
      debts: [card],
    });
    renderPage();
    const article = await screen.findByRole("article", { name: "Card A" });
    expect(screen.getByText("Average rate").nextElementSibling).toHaveTextContent(/^10%$/);
    const heading = within(article).getByRole("heading", { name: "Card A" });
    expect(heading.nextElementSibling).toHaveTextContent(/^24%$/);
    expect(within(article).getByText("Purchase").nextElementSibling).toHaveTextContent(/^24\.5%$/);
    expect(within(article).getByText("Cash advance").nextElementSibling).toHaveTextContent(
      /^6\.1%$/,
    );
  });

  test("a change makes the draft dirty; a failed save keeps it; Reset puts the stored plan back", async () => {
    vi.mocked(savePlan).mockRejectedValue(new ApiError("Plan store down", 500));
    renderPage();
    await screen.findByRole("article", { name: "Card A" });
    // A card in credit is no slice of what is owed.
    expect(screen.getAllByTestId("debt-composition-slice")).toHaveLength(2);
    expect(screen.queryByRole("button", { name: "Save plan" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "+$50" }));
    fireEvent.click(screen.getByRole("button", { name: "Save plan" }));
    expect(await screen.findByText("Plan store down")).toBeInTheDocument();
    expect(savePlan).toHaveBeenCalledWith({
      strategy: "AVALANCHE",
      extraCents: 10_000,
      order: [],
      minimumOnly: [],
    });
    expect(screen.getByLabelText("Extra a month")).toHaveValue("100");
    fireEvent.click(screen.getByRole("button", { name: "Reset" }));
    expect(screen.getByLabelText("Extra a month")).toHaveValue("50");
    expect(screen.queryByRole("button", { name: "Save plan" })).toBeNull();
  });

  test("after a run of arrow keys the headline, the lanes and the cards show the last value's plan", async () => {
    renderPage();
    await screen.findByRole("article", { name: "Card A" });
    const field = screen.getByLabelText("Extra a month");
    for (let i = 0; i < 8; i++) fireEvent.keyDown(field, { key: "ArrowUp" });
    expect(field).toHaveValue("250");

    const draft: PlanDraft = {
      strategy: "AVALANCHE",
      extraCents: 25_000,
      order: [],
      minimumOnly: [],
    };
    const plan = buildPayoffPlan(applyDraft(overview.debts, draft), draft, workedToday);
    // Both clear sooner than under the stored $50, so a card or lane left behind shows.
    expect(plan.lanes.map((lane) => lane.clearMonth)).toEqual(["2027-01", "2027-02", null]);
    const textBeside = (element: HTMLElement | null) => element?.nextElementSibling?.textContent;
    expect(textBeside(screen.getByText("Debt-free", { exact: true }))).toBe(
      debtFreeLabel(plan.debtFreeMonth, true),
    );
    for (const lane of plan.lanes) {
      const name = overview.debts.find((d) => d.accountId === lane.accountId)?.name ?? "";
      expect(textBeside(screen.getByTestId(`payoff-lane-${lane.accountId}`).parentElement)).toBe(
        laneEndLabel(lane),
      );
      expect(textBeside(within(screen.getByRole("article", { name })).getByText("In plan"))).toBe(
        planStatusLabel(lane),
      );
    }
  });
});
