import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { TransactionRow } from "../ledger/types";
import { ToastProvider } from "../ui/toast";
import { addManualTransaction, fetchRegisterPage, type RegisterPage } from "./api";
import { TransactionRegister } from "./TransactionRegister";

vi.mock("./api", () => ({
  fetchRegisterPage: vi.fn(),
  addManualTransaction: vi.fn(async () => undefined),
  updateManualTransaction: vi.fn(),
}));
vi.mock("../ledger/api", () => ({ deleteManualTransaction: vi.fn() }));

const row = (n: number): TransactionRow => ({
  id: `tx-${n}`,
  date: "2026-01-01",
  name: `Entry ${n}`,
  merchantName: null,
  amountCents: -100 * n,
  pending: false,
  accountId: "cash",
  accountName: "Cash",
  accountMask: null,
  accountType: "loan",
  institutionName: "Manual",
  category: null,
  userCategory: null,
  logoUrl: null,
  merchantKey: null,
  splits: [],
  origin: "MANUAL",
});

/** Answers that the test releases one by one. */
function deferredPages() {
  const waiting: { page: number; resolve: (page: RegisterPage) => void }[] = [];
  vi.mocked(fetchRegisterPage).mockImplementation(
    (_id, page) => new Promise((resolve) => waiting.push({ page, resolve })),
  );
  return waiting;
}

test("pages append, a late page after a reload is dropped, and Load more waits for its answer", async () => {
  const waiting = deferredPages();
  const user = userEvent.setup();
  render(
    <ToastProvider>
      <TransactionRegister account={{ id: "cash", type: "loan" }} onChanged={vi.fn()} />
    </ToastProvider>,
  );
  await act(async () => waiting.shift()?.resolve({ rows: [row(1), row(2)], total: 4 }));
  const loadMore = screen.getByRole("button", { name: "Load more" });
  await user.click(loadMore);
  await user.click(loadMore);
  expect(waiting.map((request) => request.page)).toEqual([2]);
  const late = waiting.shift();

  // An add reloads page 1 while page 2 is still out.
  await user.type(screen.getByLabelText("Name"), "Repayment");
  await user.type(screen.getByLabelText("Amount"), "12.50");
  await user.click(screen.getByRole("button", { name: "Payment" }));
  await user.click(screen.getByRole("button", { name: "Add transaction" }));
  expect(addManualTransaction).toHaveBeenCalledWith("cash", {
    name: "Repayment",
    date: expect.any(String),
    amountCents: 1250,
  });
  expect(waiting.map((request) => request.page)).toEqual([1]);
  await act(async () => waiting.shift()?.resolve({ rows: [row(5), row(1), row(2)], total: 5 }));
  await act(async () => late?.resolve({ rows: [row(3), row(4)], total: 4 }));

  expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual([
    expect.stringContaining("Entry 5"),
    expect.stringContaining("Entry 1"),
    expect.stringContaining("Entry 2"),
  ]);
  expect(screen.getByRole("button", { name: "Load more" })).toBeInTheDocument();
  await user.click(screen.getByRole("button", { name: "Load more" }));
  await act(async () => waiting.shift()?.resolve({ rows: [row(3), row(4)], total: 5 }));
  expect(screen.getAllByRole("listitem")).toHaveLength(5);
  expect(screen.queryByRole("button", { name: "Load more" })).not.toBeInTheDocument();
});
