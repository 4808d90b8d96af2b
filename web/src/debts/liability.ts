// The terms of one debt as the edit form sends them.

import type { DebtKind } from "../domain/accounts";
import { bpsPercentText, centsToInput } from "../domain/money";
import type { Debt } from "../planning/types";
import {
  maxAmountCents,
  maxAmountMessage,
  parseApr,
  parseMoney,
  parseOptionalDate,
} from "../ui/parsers";

export type Liability = {
  kind: DebtKind;
  interestRateBps: number | null;
  minimumPaymentCents: number | null;
  nextDueDate: string | null;
  originationPrincipalCents: number | null;
  expectedPayoffDate: string | null;
};

export type LiabilityForm = {
  kind: DebtKind;
  apr: string;
  minimum: string;
  loan: string;
  nextDue: string;
  payoff: string;
};

export const aprMessage = "Enter a valid APR, like 6.25.";

/** A rate in bps as the APR field writes it: 625 gives "6.25", null gives "". */
export function aprText(bps: number | null): string {
  return bps === null ? "" : bpsPercentText(bps);
}

/** Empty is null; otherwise `parseMoney`, which also answers null for 0 and for unreadable text. */
function amountOf(text: string): number | null {
  return text.trim() === "" ? null : parseMoney(text);
}

export const dateMessage = "Enter dates like 2027-04-01 or 4/1/2027.";

export type LiabilityResult = { ok: true; liability: Liability } | { ok: false; error: string };

export function liabilityFromForm(form: LiabilityForm): LiabilityResult {
  const rate = parseApr(form.apr);
  if (rate === "invalid") return { ok: false, error: aprMessage };
  const minimum = amountOf(form.minimum);
  const loan = amountOf(form.loan);
  if ((minimum ?? 0) > maxAmountCents || (loan ?? 0) > maxAmountCents) {
    return { ok: false, error: maxAmountMessage };
  }
  const nextDueDate = parseOptionalDate(form.nextDue);
  const expectedPayoffDate = parseOptionalDate(form.payoff);
  if (nextDueDate === "invalid" || expectedPayoffDate === "invalid") {
    return { ok: false, error: dateMessage };
  }
  return {
    ok: true,
    liability: {
      kind: form.kind,
      interestRateBps: rate,
      minimumPaymentCents: minimum,
      nextDueDate,
      originationPrincipalCents: loan,
      expectedPayoffDate,
    },
  };
}

/** The form's first values, from the debt's own terms. */
export function formFromDebt(
  debt: Pick<
    Debt,
    | "kind"
    | "interestRateBps"
    | "minimumPaymentCents"
    | "originationPrincipalCents"
    | "nextDueDate"
    | "expectedPayoffDate"
  >,
): LiabilityForm {
  return {
    kind: debt.kind,
    apr: aprText(debt.interestRateBps),
    minimum: debt.minimumPaymentCents === null ? "" : centsToInput(debt.minimumPaymentCents),
    loan:
      debt.originationPrincipalCents === null ? "" : centsToInput(debt.originationPrincipalCents),
    nextDue: debt.nextDueDate ?? "",
    payoff: debt.expectedPayoffDate ?? "",
  };
}
