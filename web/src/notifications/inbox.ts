// The shared inbox state and how pushes and read marks change it. Pure, so the provider stays
// a thin shell around it.
import { type NotificationItem, providerItemLimit } from "./types";

export type InboxState = {
  items: NotificationItem[];
  unreadCount: number;
  loading: boolean;
  /** Raised whenever a push changed the inbox; pages with their own lists reload on it. */
  version: number;
};

export const initialInbox: InboxState = { items: [], unreadCount: 0, loading: true, version: 0 };

/** A pushed notification put first; the caller has already dropped ids it knew. */
export function withPush(state: InboxState, item: NotificationItem): InboxState {
  const items = state.items.some((known) => known.id === item.id)
    ? state.items
    : [item, ...state.items].slice(0, providerItemLimit);
  return { ...state, items, unreadCount: state.unreadCount + 1, version: state.version + 1 };
}

/**
 * Read marks applied optimistically. `alreadyMarked` holds the ids this page has marked read
 * before: those never lower the count again, whichever view asked. `count` stands for ids that
 * may lie outside the ten items held here. Returns the ids that were newly marked.
 */
export function withReadMarks(
  state: InboxState,
  ids: readonly string[],
  alreadyMarked: ReadonlySet<string>,
  now: string,
  count?: number,
): { state: InboxState; marked: string[] } {
  const readHere = new Set(state.items.filter((item) => item.readAt !== null).map((i) => i.id));
  const marked = [...new Set(ids)].filter((id) => !alreadyMarked.has(id) && !readHere.has(id));
  const fresh = new Set(marked);
  const unreadHere = state.items.filter((item) => item.readAt === null && fresh.has(item.id));
  const subtract = count === undefined ? unreadHere.length : Math.min(count, marked.length);
  return {
    state: {
      ...state,
      items: state.items.map((item) =>
        item.readAt === null && fresh.has(item.id) ? { ...item, readAt: now } : item,
      ),
      unreadCount: Math.max(0, state.unreadCount - subtract),
    },
    marked,
  };
}

export function withAllRead(state: InboxState, now: string): InboxState {
  return {
    ...state,
    items: state.items.map((item) => (item.readAt === null ? { ...item, readAt: now } : item)),
    unreadCount: 0,
  };
}
