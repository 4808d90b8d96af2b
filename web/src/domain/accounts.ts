// Account kinds, manual-account details and balances as they count in sums (integer cents).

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
