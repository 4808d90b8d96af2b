import { Link } from "react-router";
import { linkTarget, openWebAddress } from "../notifications/linkTarget";
import { MarkdownView } from "../notifications/MarkdownView";
import { secondaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import type { Release } from "./types";

function OpenLink({ link }: { link: string }) {
  const target = linkTarget(link);
  if (target?.kind === "app") {
    return (
      <Link to={target.path} className={secondaryButtonClass}>
        Open link ↗
      </Link>
    );
  }
  if (target?.kind === "web") {
    return (
      <a
        href={target.url}
        target="_blank"
        rel="noreferrer noopener"
        onClick={(event) => {
          event.preventDefault();
          void openWebAddress(target.url);
        }}
        className={secondaryButtonClass}
      >
        Open link ↗
      </a>
    );
  }
  // Not an address the app follows: shown, never opened.
  return <span className="text-meta break-all text-ink-muted">{link}</span>;
}

/** The notes of an expanded release, with the ways to look at and reuse them. */
export function ReleaseDetailsRow({
  row,
  onPreview,
}: {
  row: Release;
  onPreview: (release: Release) => void;
}) {
  const toast = useToast();
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(row.markdown);
      toast.success("Markdown copied");
    } catch {
      toast.error("Could not copy the markdown.");
    }
  };
  return (
    <tr className="border-b border-border-hairline bg-surface-sunken">
      <td colSpan={5} className="px-4 py-3">
        <div className="max-h-64 max-w-[56ch] overflow-y-auto">
          <MarkdownView source={row.markdown} />
        </div>
        <div className="mt-3 flex flex-wrap items-center gap-2">
          <button type="button" onClick={() => onPreview(row)} className={secondaryButtonClass}>
            Preview panel
          </button>
          <button type="button" onClick={() => void copy()} className={secondaryButtonClass}>
            Copy markdown
          </button>
          {row.link && <OpenLink link={row.link} />}
        </div>
      </td>
    </tr>
  );
}
