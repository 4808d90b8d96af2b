// The kinds of notification and the settings groups they belong to.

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
