import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { fetchItems } from "./api";
import { NewAccountWizard } from "./NewAccountWizard";
import { testAccount, testItem } from "./testAccounts";
import type { PlaidItem } from "./types";

vi.mock("./api", () => ({ fetchItems: vi.fn(), createManualAccount: vi.fn() }));

const bank = testItem({
  id: "item-1",
  institutionName: "Wells Fargo",
  accounts: [
    testAccount({
      id: "mortgage",
      name: "Home Mortgage",
      type: "loan",
      subtype: "mortgage",
      currentCents: 30_000_000,
      interestRateBps: 650,
    }),
  ],
});

test("the debts asked for once are listed even when the choice flipped while they were out", async () => {
  let answer: (items: PlaidItem[]) => void = () => {};
  vi.mocked(fetchItems).mockImplementation(
    () =>
      new Promise((resolve) => {
        answer = resolve;
      }),
  );
  const user = userEvent.setup();
  render(
    <ToastProvider>
      <NewAccountWizard kind="PROPERTY" onClose={vi.fn()} onCreated={vi.fn()} />
    </ToastProvider>,
  );
  await user.type(screen.getByLabelText("Name"), "Lake cabin");
  await user.type(screen.getByLabelText("Current value"), "350000");
  await user.click(screen.getByRole("button", { name: "Next" }));

  await user.click(screen.getByRole("button", { name: "Something secures it" }));
  await user.click(screen.getByRole("button", { name: "Nothing, I own it outright" }));
  await user.click(screen.getByRole("button", { name: "Something secures it" }));
  await act(async () => answer([bank]));
  expect(screen.getByRole("checkbox", { name: /Home Mortgage/ })).toBeInTheDocument();

  await user.click(screen.getByRole("button", { name: "Back" }));
  await user.click(screen.getByRole("button", { name: "Next" }));
  expect(screen.getByRole("checkbox", { name: /Home Mortgage/ })).toBeInTheDocument();
  expect(fetchItems).toHaveBeenCalledTimes(1);
});

test("a failed load of the debts shows its message; Retry hides it while the next ask is out", async () => {
  let answer: (items: PlaidItem[]) => void = () => {};
  vi.mocked(fetchItems)
    .mockReset()
    .mockRejectedValueOnce(new Error("Service unavailable"))
    .mockImplementationOnce(
      () =>
        new Promise((resolve) => {
          answer = resolve;
        }),
    );
  const user = userEvent.setup();
  render(
    <ToastProvider>
      <NewAccountWizard kind="VEHICLE" onClose={vi.fn()} onCreated={vi.fn()} />
    </ToastProvider>,
  );
  await user.type(screen.getByLabelText("Name"), "Van");
  await user.type(screen.getByLabelText("Current value"), "18000");
  await user.click(screen.getByRole("button", { name: "Next" }));
  await user.click(screen.getByRole("button", { name: "Something secures it" }));
  expect(await screen.findByText("Service unavailable")).toBeInTheDocument();

  await user.click(screen.getByRole("button", { name: "Retry" }));
  expect(screen.queryByText("Service unavailable")).not.toBeInTheDocument();
  await act(async () => answer([bank]));
  expect(screen.getByRole("checkbox", { name: /Home Mortgage/ })).toBeInTheDocument();
  expect(fetchItems).toHaveBeenCalledTimes(2);
});
