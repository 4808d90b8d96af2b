import { useId } from "react";
import { compactInputClass, fieldLabelClass, inputClass } from "../ui/classes";
import type { ReleaseDraft } from "./releases";

const hintClass = "text-label text-ink-muted";

export function ReleaseDraftForm({
  draft,
  onChange,
}: {
  draft: ReleaseDraft;
  onChange: (draft: ReleaseDraft) => void;
}) {
  const ids = { version: useId(), title: useId(), notes: useId(), link: useId() };
  const set = (field: keyof ReleaseDraft) => (value: string) =>
    onChange({ ...draft, [field]: value });
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-col gap-4 sm:flex-row">
        <div className="flex flex-col gap-1.5 sm:w-40">
          <label htmlFor={ids.version} className={fieldLabelClass}>
            Version
          </label>
          <input
            id={ids.version}
            value={draft.version}
            onChange={(event) => set("version")(event.target.value)}
            className={`${compactInputClass} font-mono`}
          />
          <p className={hintClass}>Used once. Publishing the same version again adds nothing.</p>
        </div>
        <div className="flex min-w-0 flex-1 flex-col gap-1.5">
          <label htmlFor={ids.title} className={fieldLabelClass}>
            Title
          </label>
          <input
            id={ids.title}
            value={draft.title}
            onChange={(event) => set("title")(event.target.value)}
            className={compactInputClass}
          />
          <p className={hintClass}>Shows as the inbox row and the email subject.</p>
        </div>
      </div>
      <div className="flex flex-col gap-1.5">
        <div className="flex items-baseline justify-between gap-3">
          <label htmlFor={ids.notes} className={fieldLabelClass}>
            Notes
          </label>
          <span className={hintClass}>Markdown · headings, lists, bold, links</span>
        </div>
        <textarea
          id={ids.notes}
          rows={16}
          value={draft.markdown}
          onChange={(event) => set("markdown")(event.target.value)}
          className={`${inputClass} resize-y py-2 font-mono text-meta`}
        />
      </div>
      <div className="flex flex-col gap-1.5">
        <label htmlFor={ids.link} className={fieldLabelClass}>
          Link (optional)
        </label>
        <input
          id={ids.link}
          type="url"
          placeholder="https://"
          value={draft.link}
          onChange={(event) => set("link")(event.target.value)}
          className={compactInputClass}
        />
        <p className={hintClass}>
          Adds an "Open link" button to the panel and makes the email button go here.
        </p>
      </div>
    </div>
  );
}
