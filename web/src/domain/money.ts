// Money is integer cents; this is how it reads.

// "negative" drops the sign of zero, also of amounts that round to zero.
const moneyFormat = new Intl.NumberFormat("en-US", {
  style: "currency",
  currency: "USD",
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
  signDisplay: "negative",
});

/** Cents as US dollars: 123456 gives "$1,234.56", -5 gives "-$0.05". */
export function formatMoney(cents: number): string {
  return moneyFormat.format(cents / 100);
}

/**
 * Cents as an amount field's text: whole dollars as plain digits ("1234"), anything else with
 * two decimals ("1234.56"); no symbol, no grouping, the sign kept.
 */
export function centsToInput(cents: number): string {
  return cents % 100 === 0 ? String(cents / 100) : (cents / 100).toFixed(2);
}

/** `centsToInput`, or always two decimals ("42.00") where a field asks for them with `fixed`. */
export function amountInputText(cents: number, { fixed = false } = {}): string {
  return fixed ? (cents / 100).toFixed(2) : centsToInput(cents);
}

// Rates come as basis points (hundredths of a percent). The account pages line rates up with
// two decimals; the debts pages keep them short.

/** Basis points as a percentage number without trailing zeros: 2400 is "24", 2399 is "23.99". */
export function bpsPercentText(bps: number): string {
  return String(Number((bps / 100).toFixed(2)));
}

/** A rate on the account pages: always two decimals, 610 is "6.10%". */
export function formatApr(bps: number): string {
  return `${(bps / 100).toFixed(2)}%`;
}

/** A rate on the debts pages: no trailing zeros, 610 is "6.1%"; null (no rate known) is "—". */
export function rateText(bps: number | null): string {
  return bps === null ? "—" : `${bpsPercentText(bps)}%`;
}
