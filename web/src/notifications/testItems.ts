// A notification record for tests, with every field filled.
import type { NotificationItem } from "./types";

export function makeItem(id: string, fields: Partial<NotificationItem> = {}): NotificationItem {
  return {
    id,
    kind: "BILL_DUE",
    title: `Title ${id}`,
    body: `Body ${id}`,
    href: null,
    detail: null,
    readAt: null,
    createdAt: "2026-03-07T12:00:00.000Z",
    ...fields,
  };
}
