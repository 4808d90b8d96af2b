import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import type { Goal, SavingsState } from "../planning/types";
import { ToastProvider } from "../ui/toast";
import { fetchSavings, saveGoalOrder } from "./api";
import { SavingsPage } from "./SavingsPage";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("./api", () => ({
  fetchSavings: vi.fn(),
  saveGoal: vi.fn(),
  deleteGoal: vi.fn(),
  saveGoalOrder: vi.fn(),
  savePool: vi.fn(),
}));

const goal = (id: string, name: string, position: number): Goal => ({
  id,
  name,
  targetCents: 100_000,
  targetDate: null,
  position,
  allocatedCents: 0,
  remainingCents: 100_000,
  complete: false,
  requiredMonthlyCents: null,
  projectedDate: null,
  onTrack: null,
});

const state = (goals: Goal[]): SavingsState => ({
  today: "2026-12-16",
  poolCents: 50_000,
  accounts: [
    { id: "s", name: "Savings", mask: null, subtype: null, currentCents: 50_000, inPool: true },
  ],
  goals,
  allocatedCents: 50_000,
  unallocatedCents: 0,
  observedMonthlyCents: null,
  historyDays: 60,
});

const renderPage = () =>
  render(
    <ToastProvider>
      <SavingsPage />
    </ToastProvider>,
  );

beforeEach(() => {
  vi.clearAllMocks();
});

test("a write answered without the state asks for it again and keeps the goals", async () => {
  vi.mocked(fetchSavings).mockImplementation(async () =>
    state([goal("a", "Emergency fund", 0), goal("b", "Japan trip", 1)]),
  );
  vi.mocked(saveGoalOrder).mockResolvedValue(null);
  renderPage();
  fireEvent.click(await screen.findByRole("button", { name: "Move Japan trip up" }));
  await waitFor(() => expect(fetchSavings).toHaveBeenCalledTimes(2));
  expect(await screen.findByRole("button", { name: "Move Japan trip up" })).toBeInTheDocument();
  expect(screen.getByText("Emergency fund")).toBeInTheDocument();
  expect(screen.queryByText(/undefined|NaN/)).toBeNull();
});

test('a pool without goals shows "No goals yet." and an add button without the tour marker', async () => {
  vi.mocked(fetchSavings).mockResolvedValue(state([]));
  renderPage();
  expect(await screen.findByText("No goals yet.")).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "+ Add goal" })).not.toHaveAttribute("data-demo");
});
