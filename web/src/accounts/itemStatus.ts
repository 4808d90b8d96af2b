// How a bank connection's state reads: tone, label, expiry and the button its card offers.
// Also used by the overview dashboard.
import type { PlaidItem } from "./types";

export type ItemStatusTone = "none" | "warning" | "error" | "revoked";

type StatusItem = Pick<PlaidItem, "status" | "newAccountsAvailable" | "consentExpiresAt">;

const dayMs = 86_400_000;

export function itemStatusTone(item: StatusItem): ItemStatusTone {
  if (item.status === "LOGIN_REQUIRED") return "error";
  if (item.status === "PENDING_EXPIRATION") return "warning";
  if (item.status === "REVOKED") return "revoked";
  return item.newAccountsAvailable ? "warning" : "none";
}

/** Days counted as UTC calendar days, so "tomorrow" may be less than an hour away. */
export function expiryText(consentExpiresAt: string | null, now: number): string {
  const expiry = consentExpiresAt ? Date.parse(consentExpiresAt) : Number.NaN;
  // An unreadable instant says no more than a missing one.
  if (Number.isNaN(expiry)) return "Expires soon";
  const days = Math.floor(expiry / dayMs) - Math.floor(now / dayMs);
  if (days <= 0) return "Expires today";
  return `Expires in ${days} ${days === 1 ? "day" : "days"}`;
}

export function itemStatusLabel(item: StatusItem, now: number): string {
  if (item.status === "LOGIN_REQUIRED") return "Reconnect required";
  if (item.status === "PENDING_EXPIRATION") return expiryText(item.consentExpiresAt, now);
  if (item.status === "REVOKED") return "Revoked";
  return item.newAccountsAvailable ? "New accounts available" : "Active";
}

export type ItemAction = "reconnect" | "add-accounts" | "sync";

/** The card's status button. */
export function itemAction(item: StatusItem): ItemAction {
  if (item.status === "LOGIN_REQUIRED" || item.status === "PENDING_EXPIRATION") return "reconnect";
  if (item.status === "ACTIVE" && item.newAccountsAvailable) return "add-accounts";
  return "sync";
}

const textClasses = {
  none: "",
  revoked: "",
  warning: "font-medium text-warning",
  error: "font-medium text-negative",
} as const satisfies Record<ItemStatusTone, string>;

const dotClasses = {
  none: "bg-positive",
  warning: "bg-warning",
  error: "bg-negative",
  revoked: "bg-ink-muted",
} as const satisfies Record<ItemStatusTone, string>;

export function itemStatusTextClass(tone: ItemStatusTone): string {
  return textClasses[tone];
}

export function itemStatusDotClass(tone: ItemStatusTone): string {
  return dotClasses[tone];
}
