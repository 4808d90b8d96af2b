// The inbox page's own list and how loads and openings change it. Pure, so the page stays thin.
import {
  type NotificationGroup,
  notificationGroups,
  notificationKindGroups,
} from "./notificationKinds";
import type { NotificationList } from "./types";
import { isNotificationKind, type NotificationItem } from "./types";

export const inboxPageSize = 20;

export type ReadFilter = "all" | "unread";

export type InboxPageState = {
  items: NotificationItem[];
  counts: Record<NotificationGroup, number>;
  nextCursor: string | null;
  loading: boolean;
  error: string | null;
};

const zeroCounts = () =>
  Object.fromEntries(notificationGroups.map((group) => [group, 0])) as Record<
    NotificationGroup,
    number
  >;

export const initialInboxPage: InboxPageState = {
  items: [],
  counts: zeroCounts(),
  nextCursor: null,
  loading: true,
  error: null,
};

/** A page that arrived: the first replaces the list, a further one extends it. */
export function withInboxPage(
  state: InboxPageState,
  list: NotificationList,
  more: boolean,
): InboxPageState {
  return {
    items: more ? [...state.items, ...list.items] : list.items,
    counts: { ...zeroCounts(), ...list.counts },
    nextCursor: list.nextCursor,
    loading: false,
    error: null,
  };
}

/** A load that failed: the list stays as it was and says why. */
export function withInboxError(state: InboxPageState, error: string): InboxPageState {
  return { ...state, loading: false, error };
}

/** An unread item opened: read in the list and, under the unread filter, one less in its group. */
export function withOpenedItem(
  state: InboxPageState,
  item: NotificationItem,
  now: string,
  filter: ReadFilter,
): InboxPageState {
  const group = isNotificationKind(item.kind) ? notificationKindGroups[item.kind] : null;
  const counts =
    filter === "unread" && group
      ? { ...state.counts, [group]: Math.max(0, state.counts[group] - 1) }
      : state.counts;
  return {
    ...state,
    items: state.items.map((known) =>
      known.id === item.id && known.readAt === null ? { ...known, readAt: now } : known,
    ),
    counts,
  };
}

export function countSum(counts: Record<NotificationGroup, number>): number {
  return notificationGroups.reduce((sum, group) => sum + counts[group], 0);
}
