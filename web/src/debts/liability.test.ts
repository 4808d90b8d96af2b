import { describe, expect, test } from "vitest";
import {
  aprMessage,
  dateMessage,
  formFromDebt,
  type LiabilityForm,
  liabilityFromForm,
} from "./liability";

const form: LiabilityForm = {
  kind: "LOAN",
  apr: "6.25",
  minimum: "1,250.50",
  loan: "",
  nextDue: "2027-01-05",
  payoff: "",
};

describe("the edit form's terms", () => {
  test("reads the fields into the terms it sends", () => {
    expect(liabilityFromForm(form)).toEqual({
      ok: true,
      liability: {
        kind: "LOAN",
        interestRateBps: 625,
        minimumPaymentCents: 125_050,
        nextDueDate: "2027-01-05",
        originationPrincipalCents: null,
        expectedPayoffDate: null,
      },
    });
  });

  test.each([
    ["an empty APR", { apr: "" }, { interestRateBps: null }],
    ["a minimum of 0", { minimum: "0" }, { minimumPaymentCents: null }],
    ["a minimum that is no number", { minimum: "abc" }, { minimumPaymentCents: null }],
    ["a US date", { payoff: "3/5/2030" }, { expectedPayoffDate: "2030-03-05" }],
  ])("%s", (_case, change, expected) => {
    const result = liabilityFromForm({ ...form, ...change });
    expect(result.ok && result.liability).toMatchObject(expected);
  });

  test.each([
    ["an APR that is no number", { apr: "six" }, aprMessage],
    ["an APR above 10,000 %", { apr: "10000.01" }, aprMessage],
    [
      "a minimum above $1,000,000,000",
      { minimum: "1,000,000,000.01" },
      "Enter an amount up to $1,000,000,000.",
    ],
    [
      "a loan amount above $1,000,000,000",
      { loan: "2000000000" },
      "Enter an amount up to $1,000,000,000.",
    ],
    ["a due date that is no date", { nextDue: "next week" }, dateMessage],
    ["a payoff date not on the calendar", { payoff: "2030-02-30" }, dateMessage],
  ])("%s is refused", (_case, change, error) => {
    expect(liabilityFromForm({ ...form, ...change })).toEqual({ ok: false, error });
  });
});

describe("the edit form's first values", () => {
  const terms = {
    kind: "AUTO",
    interestRateBps: null,
    nextDueDate: null,
    expectedPayoffDate: null,
  } as const;

  test.each([
    [123_400, "1234"],
    [123_456, "1234.56"],
    [null, ""],
  ])("the amounts of %s cents start as %j", (cents, text) => {
    expect(
      formFromDebt({ ...terms, minimumPaymentCents: cents, originationPrincipalCents: cents }),
    ).toMatchObject({ minimum: text, loan: text });
  });
});
