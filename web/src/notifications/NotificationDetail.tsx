import { X } from "lucide-react";
import { Link } from "react-router";
import { primaryButtonClass } from "../ui/classes";
import { KindTile } from "./KindTile";
import { linkTarget, openWebAddress } from "./linkTarget";
import { MarkdownView } from "./MarkdownView";
import type { NotificationItem } from "./types";

const longDate = new Intl.DateTimeFormat("en-US", {
  month: "short",
  day: "numeric",
  year: "numeric",
});

function madeOn(instant: string): string {
  const date = new Date(instant);
  return Number.isNaN(date.getTime()) ? "" : longDate.format(date);
}

/** The whole of one notification: header, body or release notes, and its link. */
export function NotificationDetail({
  item,
  onClose,
  bodyClass = "flex-1 px-5 py-4",
}: {
  item: NotificationItem;
  onClose?: () => void;
  bodyClass?: string;
}) {
  const link = item.detail?.link ?? null;
  const target = linkTarget(link);
  return (
    <>
      <div className="flex items-start gap-3 border-b border-border-hairline px-5 py-4">
        <KindTile kind={item.kind} size="large" />
        <div className="min-w-0 flex-1">
          <h2 className="text-title-sm font-semibold text-ink-primary">{item.title}</h2>
          <p className="mt-0.5 text-meta text-ink-muted">{madeOn(item.createdAt)}</p>
        </div>
        {onClose && (
          <button
            type="button"
            aria-label="Close"
            onClick={onClose}
            className="flex size-8 shrink-0 items-center justify-center rounded-md text-ink-secondary hover:bg-surface-sunken hover:text-ink-primary"
          >
            <X size={16} aria-hidden="true" />
          </button>
        )}
      </div>
      <div className={bodyClass}>
        {item.detail ? (
          <MarkdownView source={item.detail.markdown} />
        ) : (
          <p className="text-body text-ink-secondary">{item.body}</p>
        )}
      </div>
      {link && (
        <div className="border-t border-border-hairline px-5 py-3">
          {target?.kind === "app" ? (
            <Link
              to={target.path}
              onClick={onClose}
              className={`inline-block ${primaryButtonClass}`}
            >
              Open link
            </Link>
          ) : target?.kind === "web" ? (
            <a
              href={target.url}
              target="_blank"
              rel="noreferrer noopener"
              onClick={(event) => {
                event.preventDefault();
                void openWebAddress(target.url);
              }}
              className={`inline-block ${primaryButtonClass}`}
            >
              Open link
            </a>
          ) : (
            // Not an address this app follows: shown, never opened.
            <p className="text-meta break-all text-ink-muted">{link}</p>
          )}
        </div>
      )}
    </>
  );
}
