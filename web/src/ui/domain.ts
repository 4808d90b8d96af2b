import type { DateRange } from "./calendar";

// Money is integer cents, dates are YYYY-MM-DD and months YYYY-MM texts. "Today"
// comes from the local calendar; arithmetic on date texts runs on the UTC calendar
// so a daylight-saving change never shifts a day.

/* ---------- constant tables ---------- */

/** Range keys of the net-worth history, in display order. */
export const periods = ["1m", "3m", "1y", "all"] as const;
export type Period = (typeof periods)[number];
export type BoundedPeriod = Exclude<Period, "all">;

export const periodLengths = { "1m": 30, "3m": 90, "1y": 365 } as const satisfies Record<
  BoundedPeriod,
  number
>;

export const isoDatePattern = /^\d{4}-\d{2}-\d{2}$/;

export const pictureTypes = ["image/jpeg", "image/png", "image/webp"] as const;

/** A square crop: `x`, `y` (0..1) place it in the free space, `zoom` (>= 1) divides the shorter side. */
export type Crop = { x: number; y: number; zoom: number };
export const defaultCrop: Readonly<Crop> = Object.freeze({ x: 0.5, y: 0.5, zoom: 1 });

export const topCategoryCount = 4;

/** Detailed categories under LOAN_PAYMENTS that move money between own accounts. */
export const transferLoanDetails = [
  "LOAN_PAYMENTS_CREDIT_CARD_PAYMENT",
  "LOAN_PAYMENTS_OTHER_PAYMENT",
] as const;

export const manualInstitutionName = "Manual";

export const debtKinds = ["CREDIT", "MORTGAGE", "STUDENT", "AUTO", "LOAN"] as const;
export type DebtKind = (typeof debtKinds)[number];
export const debtKindLabels = {
  CREDIT: "Credit card",
  MORTGAGE: "Mortgage",
  STUDENT: "Student loan",
  AUTO: "Auto loan",
  LOAN: "Personal loan",
} as const satisfies Record<DebtKind, string>;

export const manualKinds = ["CASH", "PROPERTY", "VEHICLE", "CRYPTO", "LOAN", "OTHER"] as const;
export type ManualKind = (typeof manualKinds)[number];
export const manualKindLabels = {
  CASH: "Cash",
  PROPERTY: "Property",
  VEHICLE: "Vehicles",
  CRYPTO: "Crypto",
  LOAN: "Loans",
  OTHER: "Other",
} as const satisfies Record<ManualKind, string>;

export type BalanceMode = "LEDGER" | "VALUATION";
export type ManualAccountType = "depository" | "investment" | "loan" | "credit" | "other";
export type ManualKindDefaults = { type: ManualAccountType; balanceMode: BalanceMode };

const kindDefaults = {
  CASH: { type: "depository", balanceMode: "LEDGER" },
  PROPERTY: { type: "other", balanceMode: "VALUATION" },
  VEHICLE: { type: "other", balanceMode: "VALUATION" },
  CRYPTO: { type: "investment", balanceMode: "VALUATION" },
  LOAN: { type: "loan", balanceMode: "VALUATION" },
  OTHER: { type: "other", balanceMode: "VALUATION" },
} as const satisfies Record<ManualKind, ManualKindDefaults>;

/** The `type` and `balanceMode` of a new manual account; a credit-card loan is a "credit" account. */
export function manualKindDefaults(
  kind: ManualKind,
  debtKind?: DebtKind | null,
): ManualKindDefaults {
  if (kind === "LOAN" && debtKind === "CREDIT") return { type: "credit", balanceMode: "VALUATION" };
  return { ...kindDefaults[kind] };
}

export const propertyDetailKeys = ["address", "city", "state", "postalCode"] as const;
export const vehicleDetailKeys = ["year", "make", "model", "bodyType"] as const;
export type DetailKey = (typeof propertyDetailKeys)[number] | (typeof vehicleDetailKeys)[number];
export type ManualDetails = Partial<Record<DetailKey, string | number | null>>;

export const detailFields = {
  CASH: [],
  PROPERTY: propertyDetailKeys,
  VEHICLE: vehicleDetailKeys,
  CRYPTO: [],
  LOAN: [],
  OTHER: [],
} as const satisfies Record<ManualKind, readonly DetailKey[]>;

export function hasDetailFields(kind: ManualKind): boolean {
  return detailFields[kind].length > 0;
}

// Which kinds debts can secure is its own rule; today it agrees with the detail kinds.
const securableKinds: readonly ManualKind[] = ["PROPERTY", "VEHICLE"];

export function isSecurableKind(kind: ManualKind): boolean {
  return securableKinds.includes(kind);
}

export const notificationKinds = [
  "BANK_ATTENTION",
  "BUDGET_WARNING",
  "BUDGET_EXCEEDED",
  "BILL_DUE",
  "MEMBER_JOINED",
  "RELEASE_NOTES",
] as const;
export type NotificationKind = (typeof notificationKinds)[number];

export const notificationGroups = ["bank", "budgets", "bills", "household", "product"] as const;
export type NotificationGroup = (typeof notificationGroups)[number];

export const notificationKindGroups = {
  BANK_ATTENTION: "bank",
  BUDGET_WARNING: "budgets",
  BUDGET_EXCEEDED: "budgets",
  BILL_DUE: "bills",
  MEMBER_JOINED: "household",
  RELEASE_NOTES: "product",
} as const satisfies Record<NotificationKind, NotificationGroup>;

export const notificationGroupLabels = {
  bank: "Bank",
  budgets: "Budgets",
  bills: "Bills",
  household: "Household",
  product: "Product",
} as const satisfies Record<NotificationGroup, string>;

/* ---------- accounts and balances ---------- */

/** What the balance functions read of an account. */
export type BalanceAccount = { type: string; currentCents?: number | null };

export function isDebtAccount(account: { type: string }): boolean {
  return account.type === "credit" || account.type === "loan";
}

/** The balance as it counts in a sum: a debt's amount owed counts negative. */
export function signedBalance(account: BalanceAccount): number {
  const cents = account.currentCents ?? 0;
  if (cents === 0) return 0;
  return isDebtAccount(account) ? -cents : cents;
}

export function sumBalances(accounts: readonly BalanceAccount[]): number {
  return accounts.reduce((sum, account) => sum + signedBalance(account), 0);
}

export function splitAssetsDebts<T extends BalanceAccount>(
  accounts: readonly T[],
): { assets: T[]; debts: T[] } {
  const assets = accounts.filter((a) => !isDebtAccount(a));
  const debts = accounts.filter(isDebtAccount);
  // Array sort is stable, so equal balances keep their input order.
  assets.sort((a, b) => signedBalance(b) - signedBalance(a));
  debts.sort((a, b) => signedBalance(a) - signedBalance(b));
  return { assets, debts };
}

/** A manual account in the shape of a bank account, with the fields it lacks set to null. */
export function manualAsAccount<T extends object>(
  manual: T,
): T & { mask: null; subtype: null; availableCents: null; interestRateBps: null } {
  return { ...manual, mask: null, subtype: null, availableCents: null, interestRateBps: null };
}

/* ---------- money ---------- */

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

/* ---------- dates and months ---------- */

const pad2 = (n: number) => String(n).padStart(2, "0");

/** The local calendar date of an instant (now by default). */
export function localDateString(date: Date = new Date()): string {
  return `${String(date.getFullYear()).padStart(4, "0")}-${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

function utcDateText(date: Date): string {
  return `${String(date.getUTCFullYear()).padStart(4, "0")}-${pad2(date.getUTCMonth() + 1)}-${pad2(date.getUTCDate())}`;
}

export function addDays(date: string, n: number): string {
  const d = new Date(0);
  d.setUTCFullYear(
    Number(date.slice(0, 4)),
    Number(date.slice(5, 7)) - 1,
    Number(date.slice(8, 10)) + n,
  );
  return utcDateText(d);
}

export function periodStart(period: BoundedPeriod, date: string): string {
  return addDays(date, -periodLengths[period]);
}

export function monthKey(date: string): string {
  return date.slice(0, 7);
}

export function addMonths(month: string, n: number): string {
  const index = Number(month.slice(0, 4)) * 12 + (Number(month.slice(5, 7)) - 1) + n;
  const year = Math.floor(index / 12);
  const monthNumber = (((index % 12) + 12) % 12) + 1;
  return `${String(year).padStart(4, "0")}-${pad2(monthNumber)}`;
}

const monthLengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

export function monthDayCount(month: string): number {
  const year = Number(month.slice(0, 4));
  const index = Number(month.slice(5, 7)) - 1;
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  return index === 1 && leap ? 29 : (monthLengths[index] ?? Number.NaN);
}

const shortMonthNames = [
  "Jan",
  "Feb",
  "Mar",
  "Apr",
  "May",
  "Jun",
  "Jul",
  "Aug",
  "Sep",
  "Oct",
  "Nov",
  "Dec",
];
const monthNames = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

/** "Mar" for 2024-03. */
export function shortMonthName(month: string): string {
  return shortMonthNames[Number(month.slice(5, 7)) - 1] ?? "";
}

/** "March" for 2024-03. */
export function monthName(month: string): string {
  return monthNames[Number(month.slice(5, 7)) - 1] ?? "";
}

export function dayNumber(date: string): number {
  return Number(date.slice(8, 10));
}

/** The month's first to last day. */
export function monthRange(month: string): DateRange {
  return { from: `${month}-01`, to: `${month}-${pad2(monthDayCount(month))}` };
}

/* ---------- codes and categories ---------- */

const categoryCodePattern = /^[A-Z0-9]+(_[A-Z0-9]+)*$/;

export function isCategoryCode(text: string): boolean {
  return categoryCodePattern.test(text);
}

/** FOOD_AND_DRINK gives "Food and drink". */
export function humanizeCode(code: string | null | undefined): string {
  if (!code) return "";
  const words = code.toLowerCase().replaceAll("_", " ");
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** A bank category code in words; a household's own category name as it is. */
export function categoryLabel(category: string | null | undefined): string {
  if (!category) return "Uncategorized";
  return isCategoryCode(category) ? humanizeCode(category) : category;
}

/* ---------- transactions and spending ---------- */

export type SplitPart = { amountCents: number; category: string | null };

/** What the spending functions read of a transaction. */
export type SpendingTransaction = {
  amountCents: number;
  date: string;
  category?: string | null;
  categoryDetailed?: string | null;
  paired?: boolean | null;
  splits?: readonly SplitPart[] | null;
};

export type CategoryCents = { category: string; cents: number };

export type TransactionSummary = {
  inCents: number;
  outCents: number;
  netCents: number;
  transferCents: number;
  count: number;
  topCategories: CategoryCents[];
  uncategorizedCount: number;
  uncategorizedOutCents: number;
};

export type CashFlowMonth = {
  month: string;
  inCents: number;
  outCents: number;
  netCents: number;
  partial: boolean;
};

export function isTransferCategory(
  category: string | null | undefined,
  categoryDetailed: string | null | undefined,
): boolean {
  if (category === "TRANSFER_IN" || category === "TRANSFER_OUT") return true;
  return (
    category === "LOAN_PAYMENTS" &&
    (transferLoanDetails as readonly (string | null | undefined)[]).includes(categoryDetailed)
  );
}

/** A paired transaction, or an unsplit one in a transfer category; a split one never is. */
export function isTransfer(tx: SpendingTransaction): boolean {
  if (tx.paired) return true;
  return !tx.splits?.length && isTransferCategory(tx.category, tx.categoryDetailed);
}

export function transactionParts(tx: SpendingTransaction): readonly SplitPart[] {
  if (tx.splits?.length) return tx.splits;
  return [{ amountCents: tx.amountCents, category: tx.category ?? null }];
}

/** Money leaving the household as a positive number; 0 for income and transfers. */
export function outflowCents(tx: SpendingTransaction): number {
  if (tx.amountCents >= 0 || isTransfer(tx)) return 0;
  return -tx.amountCents;
}

export function outflowParts(
  tx: SpendingTransaction,
): { category: string | null; cents: number }[] {
  if (outflowCents(tx) === 0) return [];
  return transactionParts(tx).map((part) => ({
    category: part.category,
    cents: -part.amountCents,
  }));
}

export function summarizeSpending(
  transactions: readonly SpendingTransaction[],
  top: number = topCategoryCount,
): TransactionSummary {
  let inCents = 0;
  let outCents = 0;
  let transferCents = 0;
  let uncategorizedCount = 0;
  let uncategorizedOutCents = 0;
  const byCategory = new Map<string, number>();
  for (const tx of transactions) {
    if (isTransfer(tx)) {
      transferCents += Math.abs(tx.amountCents);
      continue;
    }
    if (tx.amountCents < 0) outCents -= tx.amountCents;
    else inCents += tx.amountCents;
    let uncategorized = false;
    for (const part of transactionParts(tx)) {
      const spending = part.amountCents < 0 ? -part.amountCents : 0;
      if (!part.category) {
        uncategorized = true;
        uncategorizedOutCents += spending;
      } else if (spending !== 0) {
        byCategory.set(part.category, (byCategory.get(part.category) ?? 0) + spending);
      }
    }
    if (uncategorized) uncategorizedCount += 1;
  }
  const topCategories = [...byCategory]
    .map(([category, cents]) => ({ category, cents }))
    .sort((a, b) => b.cents - a.cents)
    .slice(0, top);
  return {
    inCents,
    outCents,
    netCents: inCents - outCents,
    transferCents,
    count: transactions.length,
    topCategories,
    uncategorizedCount,
    uncategorizedOutCents,
  };
}

/** A transaction's money in and out for cash flow; null for future-dated ones and transfers. */
export function cashFlowContribution(
  tx: SpendingTransaction,
  today: string,
): { inCents: number; outCents: number } | null {
  if (tx.date > today || isTransfer(tx)) return null;
  return tx.amountCents >= 0
    ? { inCents: tx.amountCents, outCents: 0 }
    : { inCents: 0, outCents: -tx.amountCents };
}

/** Twelve months ending with today's, the oldest first. */
export function monthlyCashFlow(
  transactions: readonly SpendingTransaction[],
  today: string,
): CashFlowMonth[] {
  const current = monthKey(today);
  const months = new Map<string, { inCents: number; outCents: number }>();
  for (let n = -11; n <= 0; n++) months.set(addMonths(current, n), { inCents: 0, outCents: 0 });
  for (const tx of transactions) {
    const totals = months.get(monthKey(tx.date));
    const flow = totals && cashFlowContribution(tx, today);
    if (!totals || !flow) continue;
    totals.inCents += flow.inCents;
    totals.outCents += flow.outCents;
  }
  return [...months].map(([month, { inCents, outCents }]) => ({
    month,
    inCents,
    outCents,
    netCents: inCents - outCents,
    partial: month === current,
  }));
}

export function unallocatedCents(
  amountCents: number,
  parts: readonly { amountCents: number }[],
): number {
  return parts.reduce((rest, part) => rest - part.amountCents, amountCents);
}

/** The first rule a split breaks, or null when it is valid. */
export function validateSplit(
  amountCents: number,
  parts: readonly { amountCents: number }[],
): string | null {
  if (parts.length < 2) return "A split needs at least 2 parts";
  if (parts.some((part) => part.amountCents === 0)) return "Every part needs an amount";
  if (parts.some((part) => Math.sign(part.amountCents) !== Math.sign(amountCents))) {
    return "Every part must match the transaction direction";
  }
  if (unallocatedCents(amountCents, parts) !== 0)
    return "Parts must add up to the transaction amount";
  return null;
}

export function exportFileName(range: DateRange, extension: "csv" | "json"): string {
  let span = "";
  if (range.from && range.to) span = `-${range.from}-to-${range.to}`;
  else if (range.from) span = `-since-${range.from}`;
  else if (range.to) span = `-through-${range.to}`;
  return `talvik-transactions${span}.${extension}`;
}

/* ---------- manual accounts ---------- */

export function detailText(value: string | number | null | undefined): string | null {
  if (typeof value === "number") return String(value);
  if (typeof value !== "string") return null;
  const trimmed = value.trim();
  return trimmed === "" ? null : trimmed;
}

function joinPresent(values: readonly (string | null)[], separator: string): string | null {
  const present = values.filter((v): v is string => v !== null);
  return present.length ? present.join(separator) : null;
}

/** "2019 · Toyota · Corolla · Sedan", the present parts only. */
export function vehicleSummary(details: ManualDetails): string | null {
  return joinPresent(
    vehicleDetailKeys.map((key) => detailText(details[key])),
    " · ",
  );
}

/** "1 Main St, Springfield, IL 62701", the present parts only. */
export function propertySummary(details: ManualDetails): string | null {
  const statePostal = joinPresent([detailText(details.state), detailText(details.postalCode)], " ");
  return joinPresent([detailText(details.address), detailText(details.city), statePostal], ", ");
}

export function detailSummary(
  kind: ManualKind,
  details: ManualDetails | null | undefined,
): string | null {
  if (!details) return null;
  if (kind === "VEHICLE") return vehicleSummary(details);
  if (kind === "PROPERTY") return propertySummary(details);
  return null;
}

/* ---------- picture crop ---------- */

export function cropSquare(
  width: number,
  height: number,
  crop: Crop,
): { left: number; top: number; width: number; height: number } {
  const side = Math.max(1, Math.round(Math.min(width, height) / crop.zoom));
  return {
    left: Math.round((width - side) * crop.x),
    top: Math.round((height - side) * crop.y),
    width: side,
    height: side,
  };
}

/* ---------- time since a sync ---------- */

const syncUnits = [
  ["year", 31_536_000],
  ["month", 2_592_000],
  ["week", 604_800],
  ["day", 86_400],
  ["hour", 3_600],
  ["minute", 60],
] as const;

/** "3 hours ago" for an instant; `now` is in milliseconds. */
export function syncAge(instant: string | null | undefined, now: number = Date.now()): string {
  const at = instant ? Date.parse(instant) : Number.NaN;
  // An unreadable instant says no more than a missing one.
  if (Number.isNaN(at)) return "Never synced";
  const seconds = Math.round((now - at) / 1000);
  for (const [unit, length] of syncUnits) {
    if (seconds >= length) {
      const n = Math.floor(seconds / length);
      return `${n} ${unit}${n === 1 ? "" : "s"} ago`;
    }
  }
  return "Just now";
}
