import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { expect, test, vi } from "vitest";
import type { BudgetMonth } from "../planning/types";
import { ToastProvider } from "../ui/toast";
import { fetchBudgetMonth, saveBudget } from "./api";
import { useBudgetMonth } from "./useBudgetMonth";

vi.mock("./api", () => ({ fetchBudgetMonth: vi.fn(), saveBudget: vi.fn() }));

const december: BudgetMonth = {
  month: "2026-12",
  today: "2026-12-16",
  current: true,
  dayOfMonth: 16,
  daysInMonth: 31,
  budgeted: [
    {
      category: "Dining",
      limitCents: 20_000,
      spentCents: 5_000,
      remainingCents: 15_000,
      over: false,
    },
  ],
  unbudgeted: [],
  budgetedLimitCents: 20_000,
  budgetedSpentCents: 5_000,
  unbudgetedSpentCents: 0,
  totalSpentCents: 5_000,
  categories: ["Dining"],
};

test("a save answered without the month keeps the month shown and asks for it again", async () => {
  vi.mocked(fetchBudgetMonth).mockResolvedValue(december);
  vi.mocked(saveBudget).mockResolvedValue(null);
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ToastProvider>{children}</ToastProvider>
  );
  const { result } = renderHook(() => useBudgetMonth("2026-12", () => {}), { wrapper });
  await waitFor(() => expect(result.current.data).toEqual(december));
  let saved = false;
  await act(async () => {
    saved = await result.current.saveLimit("Dining", null);
  });
  expect(saved).toBe(true);
  expect(fetchBudgetMonth).toHaveBeenCalledTimes(2);
  await waitFor(() => expect(result.current.loading).toBe(false));
  expect(result.current.data).toEqual(december);
});

test("a save that lands after the month moved on reads the month now shown again", async () => {
  const january: BudgetMonth = {
    ...december,
    month: "2027-01",
    current: false,
    budgeted: [],
    budgetedLimitCents: 0,
  };
  const januaryWithLimit: BudgetMonth = {
    ...january,
    budgeted: [
      {
        category: "Travel",
        limitCents: 30_000,
        spentCents: 0,
        remainingCents: 30_000,
        over: false,
      },
    ],
    budgetedLimitCents: 30_000,
  };
  vi.mocked(fetchBudgetMonth).mockReset();
  vi.mocked(fetchBudgetMonth)
    .mockResolvedValueOnce(december)
    .mockResolvedValueOnce(january)
    .mockResolvedValueOnce(januaryWithLimit);
  let land: (month: BudgetMonth) => void = () => {};
  vi.mocked(saveBudget).mockReturnValue(
    new Promise((resolve) => {
      land = resolve;
    }),
  );
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ToastProvider>{children}</ToastProvider>
  );
  const closeEdit = vi.fn();
  const { result, rerender } = renderHook(({ month }) => useBudgetMonth(month, closeEdit), {
    wrapper,
    initialProps: { month: "2026-12" },
  });
  await waitFor(() => expect(result.current.data).toEqual(december));
  let saving: Promise<boolean> = Promise.resolve(false);
  act(() => {
    saving = result.current.saveLimit("Travel", 30_000);
  });
  rerender({ month: "2027-01" });
  await waitFor(() => expect(result.current.data).toEqual(january));
  const closesBefore = closeEdit.mock.calls.length;
  await act(async () => {
    land({ ...december, budgetedLimitCents: 50_000 });
    await saving;
  });
  await waitFor(() => expect(result.current.data).toEqual(januaryWithLimit));
  expect(vi.mocked(fetchBudgetMonth).mock.calls.map(([month]) => month)).toEqual([
    "2026-12",
    "2027-01",
    "2027-01",
  ]);
  expect(closeEdit).toHaveBeenCalledTimes(closesBefore);
});
