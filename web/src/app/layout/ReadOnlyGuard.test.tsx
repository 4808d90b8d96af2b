// A member who may only view opens the manual accounts' forms and questions like anyone else;
// the page-wide guard keeps what would write closed.
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { type ReactNode, useState } from "react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import {
  addManualTransaction,
  deleteManualAccount,
  deleteValue,
  fetchRegisterPage,
  fetchValues,
  putValue,
  unlinkSecuredDebt,
  updateManualAccount,
} from "../../accounts/api";
import { ManualAccountPanel } from "../../accounts/ManualAccountPanel";
import { ManualGroupCard } from "../../accounts/ManualGroupCard";
import { NewAccountWizard } from "../../accounts/NewAccountWizard";
import { TransactionRegister } from "../../accounts/TransactionRegister";
import type { ManualAccount } from "../../accounts/types";
import { ValueHistory } from "../../accounts/ValueHistory";
import type { ManualKind } from "../../domain/accounts";
import type { HouseholdRole } from "../../household/household";
import { deleteManualTransaction } from "../../ledger/api";
import type { TransactionRow } from "../../ledger/types";
import { ToastProvider } from "../../ui/toast";
import { ReadOnlyGuard } from "./ReadOnlyGuard";

const household = vi.hoisted(() => ({ role: "VIEWER" as HouseholdRole }));
vi.mock("../../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: { viewerRole: household.role } }),
}));
vi.mock("../../accounts/api", () => ({
  addManualTransaction: vi.fn(),
  createManualAccount: vi.fn(),
  deleteManualAccount: vi.fn(),
  deleteValue: vi.fn(),
  fetchItems: vi.fn(async () => []),
  fetchRegisterPage: vi.fn(),
  fetchValues: vi.fn(),
  linkSecuredDebt: vi.fn(),
  putValue: vi.fn(),
  unlinkSecuredDebt: vi.fn(),
  updateManualAccount: vi.fn(),
  updateManualTransaction: vi.fn(),
}));
vi.mock("../../ledger/api", () => ({ deleteManualTransaction: vi.fn() }));

const home: ManualAccount = {
  id: "home",
  name: "Maple Street home",
  kind: "PROPERTY",
  type: "other",
  balanceMode: "VALUATION",
  currentCents: 45_000_000,
  details: { city: "Bend" },
  securedDebts: [
    {
      id: "mortgage",
      name: "Home Mortgage",
      institutionName: "Wells Fargo",
      currentCents: 30_000_000,
      interestRateBps: 610,
    },
  ],
  equityCents: 15_000_000,
};

const envelope: ManualAccount = {
  ...home,
  id: "envelope",
  name: "Cash envelope",
  kind: "CASH",
  type: "depository",
  balanceMode: "LEDGER",
  details: null,
  securedDebts: [],
  equityCents: null,
};

const groceries: TransactionRow = {
  id: "tx-1",
  date: "2024-01-15",
  name: "Groceries",
  merchantName: null,
  amountCents: -4_250,
  pending: false,
  accountId: "envelope",
  accountName: "Cash envelope",
  accountMask: null,
  accountType: "depository",
  institutionName: "Manual",
  category: null,
  userCategory: null,
  logoUrl: null,
  merchantKey: null,
  splits: [],
  origin: "MANUAL",
};

const writeCalls = [
  addManualTransaction,
  deleteManualAccount,
  deleteManualTransaction,
  deleteValue,
  putValue,
  unlinkSecuredDebt,
  updateManualAccount,
];

beforeEach(() => {
  vi.clearAllMocks();
  household.role = "VIEWER";
  vi.mocked(fetchValues).mockResolvedValue([{ date: "2024-01-31", valueCents: 45_000_000 }]);
  vi.mocked(fetchRegisterPage).mockResolvedValue({ rows: [groceries], total: 1 });
});

function onPage(ui: ReactNode) {
  return render(
    <ToastProvider>
      <ReadOnlyGuard>{ui}</ReadOnlyGuard>
    </ToastProvider>,
  );
}

/** A group card whose add button opens the wizard with its kind, as the accounts page does. */
function CardAndWizard({ kind, label }: { kind: ManualKind; label: string }) {
  const [adding, setAdding] = useState<ManualKind | null>(null);
  return (
    <>
      <ManualGroupCard
        group={{ kind, label, totalCents: 0, accounts: [] }}
        index={0}
        onAdd={setAdding}
        onSelect={() => {}}
      />
      {adding && <NewAccountWizard kind={adding} onClose={() => {}} onCreated={() => {}} />}
    </>
  );
}

const panel = (account: ManualAccount) => (
  <ManualAccountPanel account={account} onClose={() => {}} onChanged={() => {}} />
);

describe("for a member who may only view", () => {
  test.each<{ control: string; ui: () => ReactNode; opens?: string; closed: string }>([
    {
      control: "Add Cash",
      ui: () => <CardAndWizard kind="CASH" label="Cash" />,
      opens: "New account",
      closed: "Add account",
    },
    { control: "Edit Maple Street home", ui: () => panel(home), closed: "Save" },
    {
      control: "Delete Maple Street home",
      ui: () => panel(home),
      opens: "Delete Maple Street home?",
      closed: "Delete",
    },
    {
      control: "Edit the value from 2024-01-31",
      ui: () => panel(home),
      closed: "Update value",
    },
    {
      control: "Delete the value from 2024-01-31",
      ui: () => panel(home),
      opens: "Delete this value?",
      closed: "Delete",
    },
    { control: "Edit Groceries", ui: () => panel(envelope), closed: "Save" },
    {
      control: "Delete Groceries",
      ui: () => panel(envelope),
      opens: "Delete this transaction?",
      closed: "Delete",
    },
  ])("$control opens, and its $closed stays closed", async ({ control, ui, opens, closed }) => {
    const user = userEvent.setup();
    onPage(ui());
    const opener = await screen.findByRole("button", { name: control });
    expect(opener).toBeEnabled();
    expect(opener.closest("[inert]")).toBeNull();
    await user.click(opener);
    const shown = opens ? screen.getByRole("dialog", { name: opens }) : document.body;
    expect(within(shown).getByRole("button", { name: closed })).toBeDisabled();
  });

  test.each(["Unlink", "Link a debt"])("%s is left to the guard: inert, not disabled", (name) => {
    onPage(panel(home));
    const control = screen.getByRole("button", { name, hidden: true });
    expect(control).toBeEnabled();
    expect(control).toHaveAttribute("inert");
  });
});

// The date field submits its form on Enter without pressing the form's button.
describe("Enter in a form's date field while the form's button is off", () => {
  const forms = {
    "a new value": {
      ui: () => <ValueHistory account={home} onChanged={() => {}} />,
      fill: { "New value": "460000" },
      button: "Update value",
      write: putValue,
    },
    "a new transaction": {
      ui: () => <TransactionRegister account={envelope} onChanged={() => {}} />,
      fill: { Name: "Coffee", Amount: "4.50" },
      button: "Add transaction",
      write: addManualTransaction,
    },
  };

  test.each<[keyof typeof forms, HouseholdRole, number]>([
    ["a new value", "VIEWER", 0],
    ["a new transaction", "VIEWER", 0],
    // The button is off while the first save runs; Enter must not send a second one.
    ["a new value", "OWNER", 1],
    ["a new transaction", "OWNER", 1],
  ])("of %s for a %s sends %i writes", async (name, role, sent) => {
    household.role = role;
    const form = forms[name];
    vi.mocked(form.write).mockReturnValue(new Promise(() => {}));
    const user = userEvent.setup();
    onPage(form.ui());
    await screen.findByRole("button", { name: form.button });
    for (const [label, text] of Object.entries(form.fill)) {
      await user.type(screen.getByLabelText(label), text);
    }
    if (role !== "VIEWER") await user.click(screen.getByRole("button", { name: form.button }));
    expect(screen.getByRole("button", { name: form.button })).toBeDisabled();
    const date = screen.getByLabelText("Date");
    await user.clear(date);
    await user.type(date, "1/5/2024{Enter}");
    expect(form.write).toHaveBeenCalledTimes(sent);
    for (const call of writeCalls) {
      if (call !== form.write) expect(call).not.toHaveBeenCalled();
    }
  });
});
