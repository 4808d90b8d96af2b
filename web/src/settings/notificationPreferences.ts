// Changing one switch of the notification settings.

import type { NotificationKind } from "../notifications/notificationKinds";
import type { NotificationPreference, NotificationPreferences } from "../notifications/types";

export type Channel = "inApp" | "email";

/** A copy with one kind's channel set; every other row, unknown kinds too, stays as it was. */
export function withPreference(
  preferences: NotificationPreferences,
  kind: NotificationKind,
  channel: Channel,
  value: boolean,
): NotificationPreferences {
  return {
    ...preferences,
    rows: preferences.rows.map((row) => (row.kind === kind ? { ...row, [channel]: value } : row)),
  };
}

export function preferenceOf(
  preferences: NotificationPreferences | null,
  kind: NotificationKind,
): NotificationPreference | null {
  return preferences?.rows.find((row) => row.kind === kind) ?? null;
}
