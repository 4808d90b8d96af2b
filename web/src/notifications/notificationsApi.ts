// The service's notification endpoints.
import { isRecord, text, textOrNull } from "../api/answers";
import { apiRequest, jsonRequest, withQuery } from "../api/client";
import { notificationGroups } from "./notificationKinds";
import {
  isNotificationKind,
  type NotificationItem,
  type NotificationList,
  type NotificationPreference,
  type NotificationPreferences,
  type ReleaseDetail,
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

// Reading what the service sends.

function parseDetail(value: unknown): ReleaseDetail | null {
  if (!isRecord(value) || typeof value.markdown !== "string") return null;
  return { type: "release", markdown: value.markdown, link: textOrNull(value.link) };
}

/** A notification record, or null when the value lacks an id or a title. */
export function parseNotificationItem(value: unknown): NotificationItem | null {
  if (!isRecord(value) || typeof value.id !== "string" || typeof value.title !== "string") {
    return null;
  }
  return {
    id: value.id,
    kind: text(value.kind),
    title: value.title,
    body: text(value.body),
    href: textOrNull(value.href),
    detail: parseDetail(value.detail),
    readAt: textOrNull(value.readAt),
    createdAt: text(value.createdAt),
  };
}

export function parseNotificationList(value: unknown): NotificationList {
  const body = isRecord(value) ? value : {};
  const items = Array.isArray(body.items)
    ? body.items.flatMap((item) => parseNotificationItem(item) ?? [])
    : [];
  const counts: NotificationList["counts"] = {};
  if (isRecord(body.counts)) {
    for (const [group, count] of Object.entries(body.counts)) {
      const known = notificationGroups.find((name) => name === group);
      if (known && typeof count === "number") counts[known] = count;
    }
  }
  return {
    items,
    unreadCount: typeof body.unreadCount === "number" ? Math.max(0, body.unreadCount) : 0,
    nextCursor: textOrNull(body.nextCursor),
    counts,
  };
}

/** The preferences answer, or null when it holds no list of rows. */
export function parsePreferencesAnswer(value: unknown): NotificationPreferences | null {
  if (!isRecord(value) || !Array.isArray(value.rows)) return null;
  const rows: NotificationPreference[] = [];
  const otherRows: Record<string, unknown>[] = [];
  for (const row of value.rows) {
    if (!isRecord(row) || typeof row.kind !== "string") continue;
    if (isNotificationKind(row.kind)) {
      rows.push({ kind: row.kind, inApp: row.inApp === true, email: row.email === true });
    } else {
      otherRows.push(row);
    }
  }
  return { rows, otherRows };
}

export function parsePreferences(value: unknown): NotificationPreferences {
  return parsePreferencesAnswer(value) ?? { rows: [], otherRows: [] };
}
