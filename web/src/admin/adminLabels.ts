// Label and tone tables of the console; the compiler keeps each table complete.

export type PillTone = "ok" | "warn" | "bad" | "info" | "neutral";

export const inviteStatuses = ["pending", "accepted", "expired", "revoked"] as const;
export type InviteStatus = (typeof inviteStatuses)[number];

export const inviteStatusLabels = {
  pending: "Pending",
  accepted: "Accepted",
  expired: "Expired",
  revoked: "Revoked",
} as const satisfies Record<InviteStatus, string>;

export const inviteStatusTones = {
  pending: "warn",
  accepted: "ok",
  expired: "neutral",
  revoked: "bad",
} as const satisfies Record<InviteStatus, PillTone>;

export const connectionStatuses = [
  "ACTIVE",
  "LOGIN_REQUIRED",
  "PENDING_EXPIRATION",
  "REVOKED",
] as const;
export type ConnectionStatus = (typeof connectionStatuses)[number];

export const connectionStatusLabels = {
  ACTIVE: "Active",
  LOGIN_REQUIRED: "Login required",
  PENDING_EXPIRATION: "Pending expiration",
  REVOKED: "Revoked",
} as const satisfies Record<ConnectionStatus, string>;

export const connectionStatusTones = {
  ACTIVE: "ok",
  LOGIN_REQUIRED: "bad",
  PENDING_EXPIRATION: "warn",
  REVOKED: "neutral",
} as const satisfies Record<ConnectionStatus, PillTone>;

/** A status from a newer service still draws, under its own code. */
// Only the tables' own entries: a plain object also answers "constructor" or "toString".
export function connectionLabel(status: string): string {
  return Object.hasOwn(connectionStatusLabels, status)
    ? connectionStatusLabels[status as ConnectionStatus]
    : status;
}

export function connectionTone(status: string): PillTone {
  return Object.hasOwn(connectionStatusTones, status)
    ? connectionStatusTones[status as ConnectionStatus]
    : "neutral";
}

export function auditActionLabel(code: string): string {
  if (code === "RELEASE_PUBLISHED") return "Published release";
  return code.slice(0, 1) + code.slice(1).toLowerCase().replaceAll("_", " ");
}
