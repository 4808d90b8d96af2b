import { describe, expect, test } from "vitest";
import {
  checkAccount,
  checkSubmit,
  initialEntries,
  type WizardEntries,
  withKind,
  withSecured,
} from "./wizardEntries";

const today = "2026-12-16";

function entries(change: Partial<WizardEntries>): WizardEntries {
  return { ...initialEntries("LOAN", today), name: "Car loan", value: "12,000", ...change };
}

describe("the wizard's checks", () => {
  test.each([
    ["6.25", 625],
    ["", null],
    [" 0 ", 0],
  ])("APR %j is sent as %j", (apr, bps) => {
    const checked = checkAccount(entries({ apr }));
    expect(checked.ok && checked.value.liability?.interestRateBps).toBe(bps);
  });

  test.each([
    [{ apr: "-1" }, "Enter a valid APR, like 6.25."],
    [{ apr: "abc" }, "Enter a valid APR, like 6.25."],
    [{ name: "  " }, "Give the account a name."],
    [{ value: "0" }, "Enter a value above zero."],
    [{ valueDate: "" }, "Choose a value date."],
    [{ balanceMode: "LEDGER", openingBalance: "" }, "Enter an opening balance above zero."],
    [{ balanceMode: "LEDGER", openingBalance: "5", openingDate: "" }, "Choose an opening date."],
    [{ kind: "VEHICLE", details: { year: "2019.5" } }, "Enter a four-digit year, like 2019."],
    [{ minimumPayment: "9,999,999,999,999" }, "Enter an amount up to $1,000,000,000."],
    [{ value: "1,000,000,000.01" }, "Enter an amount up to $1,000,000,000."],
    [{ nextDueDate: "2/30/2027" }, "Enter dates like 2027-04-01 or 4/1/2027."],
    [{ nextDueDate: "soon" }, "Enter dates like 2027-04-01 or 4/1/2027."],
  ] as const)("%o is refused with %s", (change, message) => {
    expect(checkAccount(entries(change))).toEqual({ ok: false, message });
  });

  test("a loan sends its terms; a minimum payment of 0 is null", () => {
    const checked = checkAccount(
      entries({ debtKind: "AUTO", minimumPayment: "0", nextDueDate: " 1/15/2027 " }),
    );
    expect(checked).toEqual({
      ok: true,
      value: {
        name: "Car loan",
        kind: "LOAN",
        balanceMode: "VALUATION",
        valueCents: 1_200_000,
        valueDate: today,
        liability: {
          kind: "AUTO",
          interestRateBps: null,
          minimumPaymentCents: null,
          nextDueDate: "2027-01-15",
        },
      },
    });
  });

  const property = (change: Partial<WizardEntries>) =>
    entries({ kind: "PROPERTY", name: "Home", value: "400,000", ...change });

  test("the manual loan's minimum and due date are checked like the loan kind's", () => {
    const loan: Partial<WizardEntries> = {
      secured: "LINKED",
      loanOpen: true,
      loanName: "HELOC",
      loanBalance: "20,000",
    };
    expect(checkSubmit(property({ ...loan, minimumPayment: "9999999999999" }))).toEqual({
      ok: false,
      message: "Enter an amount up to $1,000,000,000.",
    });
    expect(checkSubmit(property({ ...loan, nextDueDate: "2/30/2027" }))).toEqual({
      ok: false,
      message: "Enter dates like 2027-04-01 or 4/1/2027.",
    });
  });

  test("open but empty loan fields stop at the loan's name and send nothing else", () => {
    expect(
      checkSubmit(property({ secured: "LINKED", tickedDebtIds: ["mortgage"], loanOpen: true })),
    ).toEqual({ ok: false, message: "Give the loan a name." });
  });

  test("ticked debts and a new loan go with the property; owning it outright sends neither", () => {
    const linked = property({
      secured: "LINKED",
      tickedDebtIds: ["mortgage"],
      loanOpen: true,
      loanName: "HELOC",
      loanBalance: "20,000",
      apr: "7.5",
    });
    const checked = checkSubmit(linked);
    expect(checked.ok && checked.value.securedByDebtIds).toEqual(["mortgage"]);
    expect(checked.ok && checked.value.loan).toEqual({
      name: "HELOC",
      valueCents: 2_000_000,
      valueDate: today,
      liability: {
        kind: "LOAN",
        interestRateBps: 750,
        minimumPaymentCents: null,
        nextDueDate: null,
      },
    });
    const outright = checkSubmit(withSecured(linked, "NONE", today));
    expect(outright.ok && "securedByDebtIds" in outright.value).toBe(false);
    expect(outright.ok && "loan" in outright.value).toBe(false);
  });

  test("owning it outright closes and empties every manual loan field, as a new wizard has them", () => {
    const linked = property({
      name: "Lake cabin",
      secured: "LINKED",
      tickedDebtIds: ["mortgage"],
      loanOpen: true,
      loanName: "HELOC",
      loanBalance: "20,000",
      loanValueDate: "2026-01-02",
      debtKind: "MORTGAGE",
      apr: "7.5",
      minimumPayment: "250",
      nextDueDate: "2027-01-05",
    });
    const fresh = initialEntries("PROPERTY", today);
    expect(withSecured(linked, "NONE", today)).toEqual({
      ...linked,
      secured: "NONE",
      tickedDebtIds: [],
      loanOpen: false,
      loanName: fresh.loanName,
      loanBalance: fresh.loanBalance,
      loanValueDate: fresh.loanValueDate,
      debtKind: fresh.debtKind,
      apr: fresh.apr,
      minimumPayment: fresh.minimumPayment,
      nextDueDate: fresh.nextDueDate,
    });
  });

  test("a kind change resets the kind's entries and mode and keeps the rest", () => {
    const changed = withKind(
      entries({ apr: "6.25", debtKind: "AUTO", loanOpen: true, loanName: "x", secured: "LINKED" }),
      "CASH",
      today,
    );
    expect(changed).toMatchObject({
      kind: "CASH",
      balanceMode: "LEDGER",
      apr: "",
      debtKind: "LOAN",
      loanOpen: false,
      loanName: "",
      secured: "NONE",
      name: "Car loan",
      value: "12,000",
    });
  });
});
