import { ChevronDown, ChevronRight, Plus } from "lucide-react";
import { Fragment, useState } from "react";
import { Link } from "react-router";
import { NotificationPanel } from "../notifications/NotificationPanel";
import { primaryButtonClass } from "../ui/classes";
import { AdminPage, adminCardClass } from "./AdminPage";
import { adminCount, adminDate } from "./adminFormats";
import { ReleaseDetailsRow } from "./ReleaseDetailsRow";
import { releaseAsItem } from "./releases";
import { parseReleasePage } from "./releasesApi";
import { StatusPill } from "./StatusPill";
import type { Release } from "./types";
import { useAdminData } from "./useAdminData";
import { useUrlParam } from "./useUrlParams";

const headingClass =
  "px-4 py-2 text-left text-caption font-semibold tracking-[0.04em] text-ink-secondary uppercase";

export function ReleasesPage() {
  const releases = useAdminData("/api/admin/releases", parseReleasePage);
  const [openId, setOpenId] = useUrlParam("id");
  const [previewed, setPreviewed] = useState<Release | null>(null);
  const rows = releases.data?.rows ?? [];
  return (
    <AdminPage
      title="Releases"
      subtitle="Release notes published to every user."
      error={releases.error}
      actions={
        <Link
          to="/admin/releases/new"
          className={`inline-flex items-center gap-1.5 ${primaryButtonClass}`}
        >
          <Plus size={14} aria-hidden="true" />
          New release
        </Link>
      }
    >
      <div className={`${adminCardClass} overflow-x-auto`}>
        <table className="w-full border-collapse text-body">
          <thead className="border-b border-border-hairline bg-surface-sunken/60">
            <tr>
              <th scope="col" className={headingClass}>
                Version
              </th>
              <th scope="col" className={headingClass}>
                Title
              </th>
              <th scope="col" className={headingClass}>
                Published
              </th>
              <th scope="col" className={headingClass}>
                Reach
              </th>
              <th scope="col" className="w-8">
                <span className="sr-only">Expand</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 && !releases.loading && (
              <tr>
                <td colSpan={5} className="px-4 py-10 text-center text-ink-muted">
                  No releases published yet.
                </td>
              </tr>
            )}
            {rows.map((row) => {
              const expanded = row.id === openId;
              return (
                <Fragment key={row.id}>
                  <tr className="relative border-b border-border-hairline hover:bg-surface-sunken/60">
                    <td className="px-4 py-2.5">
                      <button
                        type="button"
                        aria-expanded={expanded}
                        onClick={() => setOpenId(expanded ? null : row.id)}
                        className="font-mono text-meta text-ink-primary after:absolute after:inset-0 after:content-['']"
                      >
                        {row.version}
                      </button>
                    </td>
                    <td className="px-4 py-2.5 text-ink-primary">{row.title}</td>
                    <td className="px-4 py-2.5 text-ink-secondary">
                      {adminDate(row.publishedAt)} · {row.publishedBy ?? "—"}
                    </td>
                    <td className="px-4 py-2.5">
                      <StatusPill tone="neutral">{adminCount(row.reach)} in-app</StatusPill>
                    </td>
                    <td className="pr-3 text-ink-muted">
                      {expanded ? (
                        <ChevronDown size={15} aria-hidden="true" />
                      ) : (
                        <ChevronRight size={15} aria-hidden="true" />
                      )}
                    </td>
                  </tr>
                  {expanded && <ReleaseDetailsRow row={row} onPreview={setPreviewed} />}
                </Fragment>
              );
            })}
          </tbody>
        </table>
      </div>
      {previewed && (
        <NotificationPanel item={releaseAsItem(previewed)} onClose={() => setPreviewed(null)} />
      )}
    </AdminPage>
  );
}
