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
 * Cents as an amount field shows them: no symbol, no grouping, the sign kept. Whole dollars
 * lose their decimals ("42") unless `fixed` asks for two ("42.00"); 4250 is "42.50" either way.
 */
export function amountInputText(cents: number, { fixed = false } = {}): string {
  return cents % 100 === 0 && !fixed ? String(cents / 100) : (cents / 100).toFixed(2);
}

/** A rate in basis points as a percentage without trailing zeros: 610 is "6.1%"; null is "—". */
export function formatApr(bps: number | null): string {
  if (bps === null) return "—";
  return `${Number((bps / 100).toFixed(2))}%`;
}
