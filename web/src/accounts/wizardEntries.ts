// The new-account wizard's entries, the reset on a kind change, and the checks that turn the
// entries into the request body, in their fixed order with their fixed messages.
import {
  type BalanceMode,
  type DebtKind,
  type ManualKind,
  manualKindDefaults,
} from "../domain/accounts";
import {
  maxAmountCents,
  maxAmountMessage,
  parseApr,
  parseDateInput,
  parseMoney,
  parseOptionalDate,
} from "../ui/parsers";
import {
  type DetailInputs,
  invalidDetails,
  parseDetails,
  readAmount,
  yearMessage,
} from "./manualFields";
import type { Liability, ManualAccountInput } from "./types";

export type SecuredChoice = "NONE" | "LINKED";

export type WizardEntries = {
  kind: ManualKind;
  balanceMode: BalanceMode;
  name: string;
  openingBalance: string;
  openingDate: string;
  value: string;
  valueDate: string;
  details: DetailInputs;
  debtKind: DebtKind;
  apr: string;
  minimumPayment: string;
  nextDueDate: string;
  secured: SecuredChoice;
  tickedDebtIds: string[];
  loanOpen: boolean;
  loanName: string;
  loanBalance: string;
  loanValueDate: string;
};

export function initialEntries(kind: ManualKind | null, today: string): WizardEntries {
  const chosen = kind ?? "OTHER";
  return {
    kind: chosen,
    balanceMode: manualKindDefaults(chosen).balanceMode,
    name: "",
    openingBalance: "",
    openingDate: today,
    value: "",
    valueDate: today,
    details: {},
    secured: "NONE",
    tickedDebtIds: [],
    ...emptyLoan(today),
  };
}

/** The manual loan's fields closed and as a new wizard has them, with the terms they share. */
function emptyLoan(today: string) {
  return {
    loanOpen: false,
    loanName: "",
    loanBalance: "",
    loanValueDate: today,
    debtKind: "LOAN",
    apr: "",
    minimumPayment: "",
    nextDueDate: "",
  } as const satisfies Partial<WizardEntries>;
}

/** A different kind keeps the name and amounts and resets everything that belongs to a kind. */
export function withKind(entries: WizardEntries, kind: ManualKind, today: string): WizardEntries {
  if (kind === entries.kind) return entries;
  const { name, openingBalance, openingDate, value, valueDate } = entries;
  return { ...initialEntries(kind, today), name, openingBalance, openingDate, value, valueDate };
}

/** "Nothing, I own it outright" drops the ticked debts and closes and empties the manual loan. */
export function withSecured(
  entries: WizardEntries,
  secured: SecuredChoice,
  today: string,
): WizardEntries {
  if (secured === "LINKED") return { ...entries, secured };
  return { ...entries, secured, tickedDebtIds: [], ...emptyLoan(today) };
}

export function hasOwedStep(kind: ManualKind): boolean {
  return kind === "PROPERTY" || kind === "VEHICLE";
}

type Checked<T> = { ok: true; value: T } | { ok: false; message: string };
const fail = (message: string) => ({ ok: false, message }) as const;

const aprMessage = "Enter a valid APR, like 6.25.";
// The same words as the debt edit form uses for a date it cannot read.
const dueDateMessage = "Enter dates like 2027-04-01 or 4/1/2027.";

function readLiability(entries: WizardEntries): Checked<Liability> {
  const rate = parseApr(entries.apr);
  if (rate === "invalid") return fail(aprMessage);
  // Empty, zero or unreadable means no minimum; a readable one is capped like every amount.
  const minimum = parseMoney(entries.minimumPayment);
  if (minimum !== null && minimum > maxAmountCents) return fail(maxAmountMessage);
  // An empty due date means none; text that names no calendar day is refused, never dropped.
  const nextDueDate = parseOptionalDate(entries.nextDueDate);
  if (nextDueDate === "invalid") return fail(dueDateMessage);
  return {
    ok: true,
    value: {
      kind: entries.debtKind,
      interestRateBps: rate,
      minimumPaymentCents: minimum,
      nextDueDate,
    },
  };
}

/** The checks of the account itself (step 2's "Next" and the submit). */
export function checkAccount(entries: WizardEntries): Checked<ManualAccountInput> {
  const name = entries.name.trim();
  if (name === "") return fail("Give the account a name.");
  const input: ManualAccountInput = { name, kind: entries.kind, balanceMode: entries.balanceMode };
  if (entries.balanceMode === "LEDGER") {
    const amount = readAmount(entries.openingBalance, "Enter an opening balance above zero.");
    if (amount.message !== undefined) return fail(amount.message);
    const date = parseDateInput(entries.openingDate);
    if (date === null) return fail("Choose an opening date.");
    input.openingBalanceCents = amount.cents;
    input.openingDate = date;
  } else {
    const amount = readAmount(entries.value, "Enter a value above zero.");
    if (amount.message !== undefined) return fail(amount.message);
    const date = parseDateInput(entries.valueDate);
    if (date === null) return fail("Choose a value date.");
    input.valueCents = amount.cents;
    input.valueDate = date;
  }
  if (entries.kind === "LOAN") {
    const liability = readLiability(entries);
    if (!liability.ok) return liability;
    input.liability = liability.value;
  }
  if (hasOwedStep(entries.kind)) {
    const details = parseDetails(entries.kind, entries.details);
    if (details === invalidDetails) return fail(yearMessage);
    if (details !== null) input.details = details;
  }
  return { ok: true, value: input };
}

/** Everything the submit sends: the account, the debts that secure it and a new manual loan. */
export function checkSubmit(entries: WizardEntries): Checked<ManualAccountInput> {
  const account = checkAccount(entries);
  if (!account.ok || !hasOwedStep(entries.kind) || entries.secured !== "LINKED") return account;
  const input = { ...account.value };
  if (entries.tickedDebtIds.length > 0) input.securedByDebtIds = [...entries.tickedDebtIds];
  if (entries.loanOpen) {
    const name = entries.loanName.trim();
    if (name === "") return fail("Give the loan a name.");
    const balance = readAmount(entries.loanBalance, "Enter a balance above zero for the loan.");
    if (balance.message !== undefined) return fail(balance.message);
    const date = parseDateInput(entries.loanValueDate);
    if (date === null) return fail("Choose a value date for the loan.");
    const liability = readLiability(entries);
    if (!liability.ok) return liability;
    input.loan = { name, valueCents: balance.cents, valueDate: date, liability: liability.value };
  }
  return { ok: true, value: input };
}
