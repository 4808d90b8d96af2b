// The notification records as the service sends them, with the tables that say how each kind
// is grouped, described in the settings and drawn.
import {
  type NotificationGroup,
  type NotificationKind,
  notificationKindGroups,
  notificationKinds,
} from "./notificationKinds";

export type ReleaseDetail = { type: "release"; markdown: string; link: string | null };

export type NotificationItem = {
  id: string;
  /** One of `notificationKinds`; an unknown kind from a newer service is kept and drawn plainly. */
  kind: string;
  title: string;
  body: string;
  href: string | null;
  detail: ReleaseDetail | null;
  readAt: string | null;
  createdAt: string;
};

export type NotificationList = {
  items: NotificationItem[];
  unreadCount: number;
  nextCursor: string | null;
  counts: Partial<Record<NotificationGroup, number>>;
};

export type NotificationPreference = { kind: NotificationKind; inApp: boolean; email: boolean };
export type NotificationPreferences = {
  rows: NotificationPreference[];
  /** Rows of kinds this build does not know, kept as received so a save sends them back. */
  otherRows: Record<string, unknown>[];
};

/** How many notifications the shared inbox state keeps. */
export const providerItemLimit = 10;

export const notificationKindTexts = {
  BANK_ATTENTION: {
    label: "A bank connection needs attention",
    hint: "Sign in is required or access was revoked.",
  },
  BUDGET_WARNING: { label: "A budget reaches 80%", hint: "Early warning for a category." },
  BUDGET_EXCEEDED: { label: "A budget is exceeded", hint: "Spend passes the monthly limit." },
  BILL_DUE: { label: "A bill is due soon", hint: "A recurring charge is expected in 3 days." },
  MEMBER_JOINED: { label: "Someone joins the household", hint: null },
  RELEASE_NOTES: {
    label: "Talvik ships something new",
    hint: "Release notes and product updates.",
  },
} as const satisfies Record<NotificationKind, { label: string; hint: string | null }>;

export type NotificationTint = "negative" | "warning" | "accent" | "muted";

export const notificationTintClasses = {
  negative: "bg-negative/10 text-negative",
  warning: "bg-warning/10 text-warning",
  accent: "bg-accent-soft text-accent",
  muted: "bg-surface-sunken text-ink-secondary",
} as const satisfies Record<NotificationTint, string>;

export type NotificationIcon =
  "landmark" | "chart-pie" | "calendar-clock" | "user-plus" | "sparkles" | "bell";

export const notificationKindStyles = {
  BANK_ATTENTION: { icon: "landmark", tint: "negative" },
  BUDGET_WARNING: { icon: "chart-pie", tint: "warning" },
  BUDGET_EXCEEDED: { icon: "chart-pie", tint: "negative" },
  BILL_DUE: { icon: "calendar-clock", tint: "accent" },
  MEMBER_JOINED: { icon: "user-plus", tint: "muted" },
  RELEASE_NOTES: { icon: "sparkles", tint: "accent" },
} as const satisfies Record<NotificationKind, { icon: NotificationIcon; tint: NotificationTint }>;

const unknownKindStyle = { icon: "bell", tint: "muted" } as const;

export function isNotificationKind(kind: string): kind is NotificationKind {
  return (notificationKinds as readonly string[]).includes(kind);
}

/** The icon and tint of a kind; a kind this build does not know gets a plain bell. */
export function kindStyle(kind: string): { icon: NotificationIcon; tint: NotificationTint } {
  return isNotificationKind(kind) ? notificationKindStyles[kind] : unknownKindStyle;
}

function kindsOf(groups: readonly NotificationGroup[]): NotificationKind[] {
  return notificationKinds.filter((kind) => groups.includes(notificationKindGroups[kind]));
}

export const notificationSettingsSections = [
  { title: "Money", kinds: kindsOf(["bank", "budgets", "bills"]) },
  { title: "Household", kinds: kindsOf(["household"]) },
  { title: "Product", kinds: kindsOf(["product"]) },
] as const;
