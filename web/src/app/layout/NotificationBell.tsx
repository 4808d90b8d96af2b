import { Bell } from "lucide-react";
import { useId, useRef, useState } from "react";
import { Link } from "react-router";
import { NotificationRow } from "../../notifications/NotificationRow";
import { useNotifications, useOpenNotification } from "../../notifications/NotificationsProvider";
import type { NotificationItem } from "../../notifications/types";
import { headerButtonClass } from "../../ui/menuClasses";
import { useDismiss } from "../../ui/useDismiss";
import { badgeText } from "./navigation";

/** The header's bell: the unread count and a panel of the latest notifications. */
export function NotificationBell() {
  const { items, unreadCount, markAllRead } = useNotifications();
  const openNotification = useOpenNotification();
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const wrapper = useDismiss(open, (by) => {
    setOpen(false);
    if (by === "escape") button.current?.focus();
  });
  const panelId = useId();
  const badge = badgeText(unreadCount);

  const openRow = (item: NotificationItem) => {
    setOpen(false);
    openNotification(item, button.current);
  };

  return (
    <div ref={wrapper} className="relative">
      <button
        ref={button}
        type="button"
        aria-label={`Notifications, ${unreadCount} unread`}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-controls={open ? panelId : undefined}
        onClick={() => setOpen((was) => !was)}
        className={`relative ${headerButtonClass}`}
      >
        <Bell size={17} strokeWidth={1.8} aria-hidden="true" />
        {badge && (
          <span
            aria-hidden="true"
            className="absolute top-1 right-1 flex h-4 min-w-4 items-center justify-center rounded-full bg-negative px-1 text-micro leading-none font-semibold text-surface"
          >
            {badge}
          </span>
        )}
      </button>
      {open && (
        <div
          id={panelId}
          role="dialog"
          aria-label="Notifications"
          className="pop absolute top-full right-0 z-40 mt-1.5 w-90 max-w-[calc(100vw-2rem)] overflow-hidden rounded-lg border border-border-subtle bg-surface-card shadow-popover"
        >
          <div className="flex items-center justify-between border-b border-border-hairline px-3.5 py-2.5">
            <h2 className="text-body font-semibold text-ink-primary">Notifications</h2>
            {unreadCount > 0 && (
              <button
                type="button"
                onClick={() => void markAllRead()}
                className="text-meta font-medium text-accent hover:underline"
              >
                Mark all read
              </button>
            )}
          </div>
          <div className="max-h-[60vh] overflow-y-auto">
            {items.length === 0 ? (
              <p className="px-3.5 py-6 text-center text-ui text-ink-muted">
                You're all caught up.
              </p>
            ) : (
              items.map((item) => <NotificationRow key={item.id} item={item} onOpen={openRow} />)
            )}
          </div>
          <Link
            to="/notifications"
            onClick={() => setOpen(false)}
            className="block border-t border-border-hairline px-3.5 py-2.5 text-center text-ui font-medium text-accent hover:bg-surface-sunken"
          >
            View all notifications
          </Link>
        </div>
      )}
    </div>
  );
}
