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
