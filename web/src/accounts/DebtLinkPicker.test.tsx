import { render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { fetchItems } from "./api";
import { DebtLinkPicker } from "./DebtLinkPicker";
import { testAccount, testItem } from "./testAccounts";

vi.mock("../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: { viewerRole: "VIEWER" } }),
}));
vi.mock("./api", () => ({ fetchItems: vi.fn() }));

test("for a member who may only view, the rows are marked as writes and left to the guard", async () => {
  vi.mocked(fetchItems).mockResolvedValue([
    testItem({
      id: "chase",
      accounts: [
        testAccount({ id: "card", name: "Sapphire", type: "credit", currentCents: 120_050 }),
      ],
    }),
  ]);
  render(
    <ToastProvider>
      <DebtLinkPicker
        assetId="home"
        securedByAsset={new Map()}
        manualDebts={[]}
        onPick={vi.fn()}
        onCancel={vi.fn()}
      />
    </ToastProvider>,
  );
  const row = await screen.findByRole("button", { name: /Sapphire/ });
  expect(row).toHaveAttribute("data-writes");
  expect(row).toBeEnabled();
});
