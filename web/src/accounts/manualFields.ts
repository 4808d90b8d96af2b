// The manual-account form helpers: detail fields, the money direction and the signed amount.
import {
  type DetailKey,
  detailFields,
  type ManualDetails,
  type ManualKind,
} from "../domain/accounts";
import { maxAmountCents, maxAmountMessage, parseDateInput, parseMoney } from "../ui/parsers";
import type { ManualAccount } from "./types";

export const detailFieldLabels = {
  address: "Street address",
  city: "City",
  state: "State",
  postalCode: "ZIP",
  year: "Year",
  make: "Make",
  model: "Model",
  bodyType: "Body type",
} as const satisfies Record<DetailKey, string>;

/** Fields that ask for a numeric keyboard. */
export const numericDetailFields: ReadonlySet<DetailKey> = new Set(["year", "postalCode"]);

export type DetailInputs = Partial<Record<DetailKey, string>>;

export const invalidDetails = "invalid";

/** The kind's filled fields as details, null when none is filled, or invalid for a bad year. */
export function parseDetails(
  kind: ManualKind,
  inputs: DetailInputs,
): ManualDetails | null | typeof invalidDetails {
  const details: ManualDetails = {};
  let kept = 0;
  for (const key of detailFields[kind]) {
    const value = (inputs[key] ?? "").trim();
    if (value === "") continue;
    if (key === "year") {
      const year = Number(value);
      if (!Number.isInteger(year) || year < 1900 || year > 2100) return invalidDetails;
      details.year = year;
    } else {
      details[key] = value;
    }
    kept += 1;
  }
  return kept === 0 ? null : details;
}

export const yearMessage = "Enter a four-digit year, like 2019.";

/** The account's details as field texts, empty for absent fields. */
export function detailInputs(account: Pick<ManualAccount, "kind" | "details">): DetailInputs {
  const inputs: DetailInputs = {};
  for (const key of detailFields[account.kind]) {
    const value = account.details?.[key];
    inputs[key] = value === null || value === undefined ? "" : String(value);
  }
  return inputs;
}

export type Direction = "OUT" | "IN";

export const directionLabels = {
  asset: { OUT: "Money out", IN: "Money in" },
  debt: { OUT: "Charge", IN: "Payment" },
} as const satisfies Record<"asset" | "debt", Record<Direction, string>>;

/** The amount as signed cents (money out is negative), null when it does not parse. */
export function signedAmount(text: string, direction: Direction): number | null {
  const cents = parseMoney(text);
  if (cents === null) return null;
  return direction === "OUT" ? -cents : cents;
}

/** A positive amount field read as cents, or the message that stops the form. */
export function readAmount(
  text: string,
  emptyMessage: string,
): { cents: number; message?: undefined } | { cents?: undefined; message: string } {
  const cents = parseMoney(text);
  if (cents === null) return { message: emptyMessage };
  if (cents > maxAmountCents) return { message: maxAmountMessage };
  return { cents };
}

/** The checks of a manual transaction's form, in order; the first failure wins. */
export function readTransactionForm(form: {
  name: string;
  amount: string;
  direction: Direction;
  date: string;
}):
  | { fields: { name: string; amountCents: number; date: string }; message?: undefined }
  | {
      fields?: undefined;
      message: string;
    } {
  const name = form.name.trim();
  if (name === "") return { message: "Give the transaction a name." };
  const amount = readAmount(form.amount, "Enter an amount above zero.");
  if (amount.message !== undefined) return { message: amount.message };
  const date = parseDateInput(form.date);
  if (date === null) return { message: "Choose a date." };
  return {
    fields: { name, date, amountCents: form.direction === "OUT" ? -amount.cents : amount.cents },
  };
}
