import {
  createContext,
  type ReactNode,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
} from "react";
import { useNavigate } from "react-router";
import { useNewest } from "../ui/useNewest";
import { connectNotificationSocket, type NotificationChannel } from "./connectNotificationSocket";
import { type InboxState, initialInbox, withAllRead, withPush, withReadMarks } from "./inbox";
import { linkTarget, openWebAddress } from "./linkTarget";
import { NotificationPanel } from "./NotificationPanel";
import {
  listNotifications,
  parseNotificationItem,
  sendReadAll,
  sendReadMarks,
} from "./notificationsApi";
import { type NotificationItem, providerItemLimit } from "./types";

export type NotificationsApi = InboxState & {
  refresh: () => Promise<void>;
  markRead: (ids: readonly string[], count?: number) => Promise<void>;
  markAllRead: () => Promise<void>;
  openItem: (item: NotificationItem, returnTo?: HTMLElement | null) => void;
  closeItem: () => void;
};

const NotificationsContext = createContext<NotificationsApi | null>(null);

type OpenItem = { item: NotificationItem; returnTo: HTMLElement | null };

function hasTitle(payload: unknown): boolean {
  return typeof payload === "object" && payload !== null && "title" in payload;
}

async function showNative(item: NotificationItem): Promise<void> {
  try {
    await (await import("../desktop/notify")).notify(item.title, item.body);
  } catch {
    // no permission or no shell: the item is in the inbox all the same
  }
}

/** The inbox state every signed-in page shares, kept current by the real-time channel. */
export function NotificationsProvider({
  children,
  connect = connectNotificationSocket,
}: {
  children: ReactNode;
  connect?: () => NotificationChannel;
}) {
  const [inbox, setInbox] = useState<InboxState>(initialInbox);
  const [open, setOpen] = useState<OpenItem | null>(null);
  // Every change goes through `commit`, so handlers always start from the latest state.
  const current = useRef(inbox);
  const knownIds = useRef(new Set<string>());
  // Ids this page has marked read, so no view lowers the count for them twice.
  const markedIds = useRef(new Set<string>());
  // Pushes that said only "the inbox changed": the next list to end steps the version for them.
  const versionSteps = useRef(0);

  const commit = useCallback((next: InboxState) => {
    if (next.items !== current.current.items) {
      knownIds.current = new Set(next.items.map((item) => item.id));
    }
    current.current = next;
    setInbox(next);
  }, []);

  // A focus, a push and a reconnection may each ask at once: only the newest answer applies,
  // and nothing once the provider is gone.
  const newest = useNewest();
  const refresh = useCallback(() => {
    const ended = (list: Partial<InboxState>) => {
      const steps = versionSteps.current;
      versionSteps.current = 0;
      const { version } = current.current;
      commit({ ...current.current, ...list, loading: false, version: version + steps });
    };
    return newest.run(
      () => listNotifications({ limit: providerItemLimit }),
      (list) => ended({ items: list.items, unreadCount: list.unreadCount }),
      // the last list stays; the next focus or reconnection tries again
      () => ended({}),
    );
  }, [commit, newest]);

  const markRead = useCallback(
    async (ids: readonly string[], count?: number) => {
      const now = new Date().toISOString();
      const { state, marked } = withReadMarks(current.current, ids, markedIds.current, now, count);
      for (const id of marked) markedIds.current.add(id);
      commit(state);
      if (marked.length === 0) return;
      try {
        await sendReadMarks(marked);
      } catch {
        for (const id of marked) markedIds.current.delete(id);
        await refresh();
      }
    },
    [commit, refresh],
  );

  const markAllRead = useCallback(async () => {
    commit(withAllRead(current.current, new Date().toISOString()));
    try {
      await sendReadAll();
    } catch {
      await refresh();
    }
  }, [commit, refresh]);

  const openItem = useCallback((item: NotificationItem, returnTo: HTMLElement | null = null) => {
    setOpen({ item, returnTo });
  }, []);
  const closeItem = useCallback(() => setOpen(null), []);

  useEffect(() => {
    void refresh();

    const onPush = (payload: unknown) => {
      if (!hasTitle(payload)) {
        // Only says the inbox changed: fetch it, then tell the pages with lists of their own.
        versionSteps.current += 1;
        void refresh();
        return;
      }
      const item = parseNotificationItem(payload);
      if (!item || knownIds.current.has(item.id)) return;
      knownIds.current.add(item.id);
      if (!document.hasFocus()) void showNative(item);
      commit(withPush(current.current, item));
    };

    let connects = 0;
    const channel = connect();
    channel.on("connect", () => {
      connects += 1;
      // A reconnection may have missed pushes.
      if (connects > 1) void refresh();
    });
    channel.on("notification", onPush);
    const onFocus = () => void refresh();
    window.addEventListener("focus", onFocus);
    return () => {
      window.removeEventListener("focus", onFocus);
      channel.close();
    };
  }, [connect, refresh, commit]);

  const value = useMemo<NotificationsApi>(
    () => ({ ...inbox, refresh, markRead, markAllRead, openItem, closeItem }),
    [inbox, refresh, markRead, markAllRead, openItem, closeItem],
  );

  return (
    <NotificationsContext.Provider value={value}>
      {children}
      {open && <NotificationPanel item={open.item} returnTo={open.returnTo} onClose={closeItem} />}
    </NotificationsContext.Provider>
  );
}

export function useNotifications(): NotificationsApi {
  const value = useContext(NotificationsContext);
  if (!value) throw new Error("useNotifications must be used inside NotificationsProvider");
  return value;
}

/** The one way a notification is opened, from the bell or the inbox. */
export function useOpenNotification(): (
  item: NotificationItem,
  returnTo?: HTMLElement | null,
) => void {
  const { markRead, openItem } = useNotifications();
  const navigate = useNavigate();
  return useCallback(
    (item, returnTo) => {
      if (item.readAt === null) void markRead([item.id], 1);
      if (item.detail) {
        openItem(item, returnTo);
        return;
      }
      const target = linkTarget(item.href);
      if (target?.kind === "app") void navigate(target.path);
      else if (target?.kind === "web") void openWebAddress(target.url);
    },
    [markRead, openItem, navigate],
  );
}
