import { Settings } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { Link, useSearchParams } from "react-router";
import { errorMessage } from "../api/errors";
import { RetryBanner } from "../ui/RetryBanner";
import { useToast } from "../ui/toast";
import { useNewest } from "../ui/useNewest";
import {
  countSum,
  inboxPageSize,
  initialInboxPage,
  type ReadFilter,
  withInboxError,
  withInboxPage,
  withOpenedItem,
} from "./inboxPage";
import { NotificationRow } from "./NotificationRow";
import { useNotifications, useOpenNotification } from "./NotificationsProvider";
import { groupNotificationsByDay } from "./notificationDayLabel";
import {
  type NotificationGroup,
  notificationGroupLabels,
  notificationGroups,
} from "./notificationKinds";
import { getNotification, listNotifications } from "./notificationsApi";
import { relativeTime } from "./relativeTime";
import type { NotificationItem } from "./types";

const chipBase = "rounded-full border px-2.5 py-1 text-meta transition-colors duration-200";
const chipOn = "border-accent/40 bg-accent-soft font-medium text-accent";
const chipOff = "border-border-subtle bg-surface-card text-ink-secondary hover:text-ink-primary";
const toggleBase = "rounded-md px-2.5 py-1 text-meta font-medium transition-colors duration-200";

function Chip({
  label,
  count,
  on,
  onPress,
}: {
  label: string;
  count: number;
  on: boolean;
  onPress: () => void;
}) {
  return (
    <button
      type="button"
      aria-pressed={on}
      onClick={onPress}
      className={`${chipBase} ${on ? chipOn : chipOff}`}
    >
      {label} <span className="opacity-70">{count}</span>
    </button>
  );
}

/** The whole inbox, a page at a time, with its read and group filters. */
export function NotificationsPage() {
  const { unreadCount, version, markRead, markAllRead } = useNotifications();
  const openNotification = useOpenNotification();
  const toast = useToast();
  const [filter, setFilter] = useState<ReadFilter>("all");
  const [group, setGroup] = useState<NotificationGroup | null>(null);
  const [state, setState] = useState(initialInboxPage);
  // Only the newest load may apply its answer: a filter change, a push or another page overtakes.
  const newest = useNewest();

  const load = useCallback(
    (cursor?: string) => {
      setState((current) => ({ ...current, loading: true }));
      return newest.run(
        () =>
          listNotifications({
            unread: filter === "unread",
            group: group ?? undefined,
            cursor,
            limit: inboxPageSize,
          }),
        (list) => setState((current) => withInboxPage(current, list, cursor !== undefined)),
        (failure) => setState((current) => withInboxError(current, errorMessage(failure))),
      );
    },
    [filter, group, newest],
  );

  // biome-ignore lint/correctness/useExhaustiveDependencies: a push (a new version) reloads too
  useEffect(() => {
    void load();
  }, [load, version]);

  const open = useCallback(
    (item: NotificationItem) => {
      let opened = item;
      if (item.readAt === null) {
        const now = new Date().toISOString();
        void markRead([item.id], 1);
        setState((current) => withOpenedItem(current, item, now, filter));
        opened = { ...item, readAt: now };
      }
      openNotification(opened);
    },
    [filter, markRead, openNotification],
  );

  const [params, setParams] = useSearchParams();
  const openId = params.get("open");
  const openRef = useRef(open);
  openRef.current = open;
  // The fetch of an id belongs to that id: a change of the address or leaving drops it.
  const opening = useNewest();
  useEffect(() => {
    if (!openId) return;
    const forgetId = () =>
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          next.delete("open");
          return next;
        },
        { replace: true },
      );
    void opening.run(
      () => getNotification(openId),
      (item) => {
        openRef.current(item);
        forgetId();
      },
      (failure) => {
        toast.error(errorMessage(failure));
        forgetId();
      },
    );
    return () => opening.drop();
  }, [openId, setParams, toast, opening]);

  const markAll = async () => {
    await markAllRead();
    void load();
  };

  const groups = groupNotificationsByDay(state.items);

  return (
    <div className="mx-auto flex w-full max-w-[820px] flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <h1 className="mr-auto text-display-sm font-semibold text-ink-primary">Notifications</h1>
        <div className="flex rounded-lg border border-border-subtle bg-surface-card p-0.5">
          {(["all", "unread"] as const).map((value) => (
            <button
              key={value}
              type="button"
              aria-pressed={filter === value}
              onClick={() => setFilter(value)}
              className={`${toggleBase} ${
                filter === value
                  ? "bg-surface-sunken text-ink-primary"
                  : "text-ink-secondary hover:text-ink-primary"
              }`}
            >
              {value === "all" ? "All" : `Unread · ${unreadCount}`}
            </button>
          ))}
        </div>
        {unreadCount > 0 && (
          <button
            type="button"
            onClick={() => void markAll()}
            className="text-ui font-medium text-accent hover:opacity-80"
          >
            Mark all read
          </button>
        )}
        <Link
          to="/settings/notifications"
          className="inline-flex items-center gap-1.5 text-ui font-medium text-ink-secondary hover:text-ink-primary"
        >
          <Settings aria-hidden="true" size={14} />
          Settings
        </Link>
      </div>

      <div className="flex flex-wrap gap-2">
        <Chip
          label="All"
          count={countSum(state.counts)}
          on={group === null}
          onPress={() => setGroup(null)}
        />
        {notificationGroups.map((name) => (
          <Chip
            key={name}
            label={notificationGroupLabels[name]}
            count={state.counts[name]}
            on={group === name}
            onPress={() => setGroup(name)}
          />
        ))}
      </div>

      {state.error && (
        <RetryBanner what="notifications" error={state.error} onRetry={() => void load()} />
      )}

      <div className="overflow-hidden rounded-xl border border-border-hairline bg-surface-card">
        {state.items.length === 0 && !state.loading ? (
          <p className="px-4 py-10 text-center text-body text-ink-muted">Nothing here yet.</p>
        ) : (
          groups.map((day) => (
            <section key={day.items[0]?.id ?? day.label}>
              <h2 className="bg-surface-sunken px-3.5 py-1.5 text-tag font-semibold tracking-[0.06em] text-ink-secondary uppercase">
                {day.label}
              </h2>
              <ul className="divide-y divide-border-hairline">
                {day.items.map((item) => (
                  <li key={item.id}>
                    <NotificationRow
                      item={item}
                      onOpen={open}
                      trailing={
                        <span className="shrink-0 text-caption text-ink-muted">
                          {relativeTime(item.createdAt)}
                        </span>
                      }
                    />
                  </li>
                ))}
              </ul>
            </section>
          ))
        )}
        {state.nextCursor && (
          <button
            type="button"
            disabled={state.loading}
            onClick={() => void load(state.nextCursor ?? undefined)}
            className="w-full border-t border-border-hairline py-2.5 text-ui font-medium text-ink-secondary hover:text-ink-primary disabled:opacity-60"
          >
            {state.loading ? "Loading…" : "Load more"}
          </button>
        )}
      </div>
    </div>
  );
}
