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
