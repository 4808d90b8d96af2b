import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { TransactionGroups } from "./TransactionGroups";
import { makeDetail } from "./testDetails";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("./api", () => ({ createRule: vi.fn(), updateTransaction: vi.fn() }));

const split = makeDetail("s", {
  splits: [
    { category: "FOOD_AND_DRINK", amountCents: -3_000 },
    { category: null, amountCents: -1_200 },
  ],
});

function renderRows() {
  const onOpen = vi.fn();
  const onSelectRow = vi.fn();
  render(
    <ToastProvider>
      <TransactionGroups
        groups={[{ date: "2024-01-05", netCents: -8_400, rows: [split, makeDetail("a")] }]}
        categories={[]}
        openId={null}
        selectedIds={new Set()}
        onCategoryChange={vi.fn()}
        onResetCategory={vi.fn()}
        onSelectRow={onSelectRow}
        onRuleApplied={vi.fn()}
        onHide={vi.fn()}
        onOpen={onOpen}
      />
    </ToastProvider>,
  );
  return { onOpen, onSelectRow };
}

const menuButton = () => screen.getByRole("button", { name: "Actions for Merchant s" });

async function openMenu() {
  const user = userEvent.setup();
  await user.click(menuButton());
  return { user, menu: screen.getByRole("menu", { name: "Transaction actions" }) };
}

test("a split row's menu sits with its … button, not under the split parts", async () => {
  renderRows();
  const { menu } = await openMenu();
  // It is placed against its parent: the … button's own wrapper.
  const anchor = menu.parentElement;
  expect(anchor).toContainElement(menuButton());
  expect(anchor).not.toContainElement(screen.getByRole("list", { name: "Split parts" }));
});

test.each([
  ["the row's merchant", () => screen.getByText("Merchant s")],
  ["the row's checkbox", () => screen.getByRole("checkbox", { name: "Select Merchant s" })],
  ["the split parts", () => screen.getByRole("list", { name: "Split parts" })],
])("a press on %s closes the menu", async (_label, target) => {
  renderRows();
  await openMenu();
  fireEvent.pointerDown(target());
  expect(screen.queryByRole("menu")).toBeNull();
});

test("a click on the row opens it with the menu closed; the … button still toggles the menu", async () => {
  const { onOpen } = renderRows();
  const { user } = await openMenu();
  await user.click(screen.getByText("Merchant s"));
  expect(onOpen).toHaveBeenCalledWith("s");
  expect(screen.queryByRole("menu")).toBeNull();

  await user.click(menuButton());
  expect(screen.getByRole("menu")).toBeInTheDocument();
  await user.click(menuButton());
  expect(screen.queryByRole("menu")).toBeNull();
});
