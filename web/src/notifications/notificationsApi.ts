// The service's notification endpoints.
import { apiRequest, jsonRequest, withQuery } from "../api/client";
import {
  type NotificationItem,
  type NotificationList,
  type NotificationPreferences,
  parseNotificationItem,
  parseNotificationList,
  parsePreferences,
  parsePreferencesAnswer,
} from "./types";

export type ListQuery = { unread?: boolean; group?: string; cursor?: string; limit?: number };

export async function listNotifications(query: ListQuery = {}): Promise<NotificationList> {
  const path = withQuery("/api/notifications", {
    unread: query.unread ? "1" : undefined,
    group: query.group,
    cursor: query.cursor,
    limit: query.limit,
  });
  return parseNotificationList(await apiRequest(path));
}

export async function getNotification(id: string): Promise<NotificationItem> {
  const item = parseNotificationItem(
    await apiRequest(`/api/notifications/${encodeURIComponent(id)}`),
  );
  if (!item) throw new Error("The notification could not be read.");
  return item;
}

export async function sendReadMarks(ids: readonly string[]): Promise<void> {
  await jsonRequest("/api/notifications/read", "POST", { ids });
}

export async function sendReadAll(): Promise<void> {
  await jsonRequest("/api/notifications/read-all", "POST");
}

export async function getPreferences(): Promise<NotificationPreferences> {
  return parsePreferences(await apiRequest("/api/notifications/preferences"));
}

/** Saves every row, unknown kinds included; null when the answer holds no rows to show. */
export async function putPreferences(
  preferences: NotificationPreferences,
): Promise<NotificationPreferences | null> {
  const rows = [...preferences.rows, ...preferences.otherRows];
  return parsePreferencesAnswer(
    await jsonRequest("/api/notifications/preferences", "PUT", { rows }),
  );
}
