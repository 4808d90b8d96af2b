// Words and icon names for an account's type and subtype, as banks spell them in any case.
import { isDebtAccount } from "../domain/accounts";

export type AccountIconName =
  | "car"
  | "graduation-cap"
  | "house"
  | "briefcase"
  | "hand-coins"
  | "wallet"
  | "piggy-bank"
  | "landmark"
  | "credit-card"
  | "receipt"
  | "heart-pulse"
  | "shield-check"
  | "banknote"
  | "chart-line"
  | "building-2";

type Labelled = { type: string; subtype: string | null };

/** "Home_Equity" and "home-equity" both give "home equity". */
export function normalizeWords(text: string): string {
  return text.replace(/[_-]+/g, " ").trim().toLowerCase();
}

/**
 * A table's own entry for a code the service sent. Plain objects also answer the names they
 * inherit ("constructor", "toString", "__proto__"), which are no entries.
 */
function entryFor<T>(table: Readonly<Record<string, T>>, code: string): T | undefined {
  return Object.hasOwn(table, code) ? table[code] : undefined;
}

const subtypeIcons: Readonly<Record<string, AccountIconName>> = {
  auto: "car",
  student: "graduation-cap",
  mortgage: "house",
  "home equity": "house",
  "home equity loan": "house",
  construction: "house",
  business: "briefcase",
  commercial: "briefcase",
  "commercial line of credit": "briefcase",
  "line of credit": "hand-coins",
  consumer: "hand-coins",
  installment: "hand-coins",
  overdraft: "hand-coins",
  checking: "wallet",
  "limited purpose checking": "wallet",
  savings: "piggy-bank",
  cd: "landmark",
  "money market": "landmark",
  "cash management": "landmark",
  prepaid: "credit-card",
  "credit card": "credit-card",
  "charge card": "credit-card",
  ebt: "receipt",
  hsa: "heart-pulse",
  "life insurance": "shield-check",
  "other insurance": "shield-check",
  "fixed annuity": "shield-check",
  "variable annuity": "shield-check",
  "other annuity": "shield-check",
};

const typeIcons: Readonly<Record<string, AccountIconName>> = {
  depository: "banknote",
  credit: "credit-card",
  loan: "hand-coins",
  investment: "chart-line",
  brokerage: "chart-line",
};

export function accountIconName(account: Labelled): AccountIconName {
  const subtype = normalizeWords(account.subtype ?? "");
  if (subtype === "paypal") return account.type === "credit" ? "credit-card" : "wallet";
  return entryFor(subtypeIcons, subtype) ?? entryFor(typeIcons, account.type) ?? "building-2";
}

const typeLabels: Readonly<Record<string, string>> = {
  depository: "Cash",
  credit: "Credit",
  loan: "Loan",
  investment: "Investment",
  brokerage: "Investment",
  other: "Other",
};

const wordOverrides: Readonly<Record<string, string>> = {
  cd: "CD",
  hsa: "HSA",
  ira: "IRA",
  "roth ira": "Roth IRA",
  "401k": "401(k)",
  "403b": "403(b)",
  "457b": "457(b)",
  "529": "529 Plan",
  ebt: "EBT",
  paypal: "PayPal",
  gic: "GIC",
  tfsa: "TFSA",
  rrsp: "RRSP",
  sep: "SEP IRA",
  simple: "SIMPLE IRA",
  ugma: "UGMA",
  utma: "UTMA",
  "money market": "Money Market",
  "cash management": "Cash Management",
  "line of credit": "Line of Credit",
  "home equity": "Home Equity",
  "credit card": "Credit Card",
  "mutual fund": "Mutual Fund",
  "non taxable brokerage account": "Non-Taxable Brokerage",
};

/** A bank's code in words: the known spellings, else every word capitalised. */
export function wordsLabel(code: string): string {
  const words = normalizeWords(code);
  return (
    entryFor(wordOverrides, words) ??
    words.replace(
      /(^|\s)(\S)/g,
      (_match, space: string, first: string) => space + first.toUpperCase(),
    )
  );
}

function typeLabel(type: string): string {
  return entryFor(typeLabels, type) ?? wordsLabel(type);
}

export function subtypeLabel(account: Labelled): string {
  return account.subtype ? wordsLabel(account.subtype) : typeLabel(account.type);
}

/** "Cash · Checking", or the type alone when the subtype says the same. */
export function accountTypeLabel(account: Labelled): string {
  const type = typeLabel(account.type);
  const subtype = subtypeLabel(account);
  return type === subtype ? type : `${type} · ${subtype}`;
}

/** What the "Available" row is called: a debt's available balance is credit. */
export function availableLabel(account: { type: string }): string {
  return isDebtAccount(account) ? "Available Credit" : "Available";
}
