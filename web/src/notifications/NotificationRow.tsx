import type { ReactNode } from "react";
import { KindTile } from "./KindTile";
import { relativeTime } from "./relativeTime";
import type { NotificationItem } from "./types";

/** One notification on one line; unread ones carry an accent bar. */
export function NotificationRow({
  item,
  onOpen,
  trailing,
}: {
  item: NotificationItem;
  onOpen: (item: NotificationItem, opener: HTMLButtonElement) => void;
  trailing?: ReactNode;
}) {
  const unread = item.readAt === null;
  return (
    <button
      type="button"
      onClick={(event) => onOpen(item, event.currentTarget)}
      data-unread={unread || undefined}
      className={`relative flex w-full items-start gap-3 px-3.5 py-2.5 text-left transition-colors hover:bg-surface-sunken focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-accent ${unread ? "bg-accent/4" : ""}`}
    >
      {unread && <span aria-hidden="true" className="absolute inset-y-0 left-0 w-0.5 bg-accent" />}
      <KindTile kind={item.kind} />
      <span className="min-w-0 flex-1">
        <span className="block text-body leading-tight font-medium text-ink-primary">
          {item.title}
        </span>
        <span className="mt-0.5 block text-meta leading-snug text-ink-secondary">{item.body}</span>
        {trailing === undefined && (
          <span className="mt-1 block text-caption text-ink-muted">
            {relativeTime(item.createdAt)}
          </span>
        )}
      </span>
      {trailing}
    </button>
  );
}
