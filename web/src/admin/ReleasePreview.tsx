import { NotificationDetail } from "../notifications/NotificationDetail";
import { NotificationRow } from "../notifications/NotificationRow";
import { adminCardClass } from "./AdminPage";
import { type ReleaseDraft, releasePreviewItem } from "./releases";

const captionClass = "text-label text-ink-muted";

/** The release as users will meet it: the detail panel and the inbox row. */
export function ReleasePreview({ draft }: { draft: ReleaseDraft }) {
  const item = releasePreviewItem(draft);
  const hasNotes = draft.markdown.trim() !== "";
  return (
    <div className="flex flex-col gap-2">
      <p className={captionClass}>What users see</p>
      <div className={`${adminCardClass} shadow-popover`}>
        {hasNotes ? (
          <NotificationDetail item={item} bodyClass="max-h-[28rem] overflow-y-auto px-5 py-4" />
        ) : (
          <>
            <NotificationDetail item={{ ...item, detail: null, body: "" }} bodyClass="hidden" />
            <p className="px-5 py-4 text-body text-ink-muted">Nothing to preview yet.</p>
          </>
        )}
      </div>
      <div inert className={adminCardClass}>
        <NotificationRow item={item} onOpen={() => undefined} />
      </div>
      <p className={captionClass}>
        Inbox row. The summary is the first paragraph, cut at 140 characters.
      </p>
    </div>
  );
}
