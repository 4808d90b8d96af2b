import { useEffect, useRef } from "react";
import { Link } from "react-router";
import { linkClass } from "../ui/classes";
import { parsePaged } from "./adminAnswers";
import { auditActionLabel } from "./adminLabels";
import { auditPath, parseAuditEntry } from "./api";
import { RelativeTime } from "./RelativeTime";
import { useAdminData } from "./useAdminData";

const shownActions = 5;

const parseAuditPage = (value: unknown) => parsePaged(value, parseAuditEntry);

/** The last few staff actions on one record, with the way to all of them. */
export function RecentAdminActions({
  targetType,
  targetId,
  version,
}: {
  targetType: string;
  targetId: string;
  version: number;
}) {
  const { data, error, reload } = useAdminData(auditPath({ targetType, targetId }), parseAuditPage);
  const seen = useRef(version);
  useEffect(() => {
    if (version === 0 || version === seen.current) return;
    seen.current = version;
    void reload();
  }, [version, reload]);
  const rows = data?.rows.slice(0, shownActions) ?? [];
  const all = `/admin/system?${new URLSearchParams({ targetType, targetId }).toString()}`;
  return (
    <section className="px-4 py-3">
      <h3 className="mb-1.5 text-caption font-semibold tracking-[0.04em] text-ink-secondary uppercase">
        Recent admin actions
      </h3>
      {error ? (
        <p className="text-ui text-negative">{error}</p>
      ) : !data ? (
        // Holds the line the answer fills, so the actions below don't move under the pointer.
        <p className="text-ui text-ink-muted">Loading…</p>
      ) : rows.length === 0 ? (
        <p className="text-ui text-ink-muted">No admin actions yet.</p>
      ) : (
        <ul className="space-y-1 text-ui text-ink-secondary">
          {rows.map((row) => (
            <li key={row.id}>
              <span className="text-ink-primary">{auditActionLabel(row.action)}</span>
              {" · "}
              {row.adminEmail ?? "Removed admin"}
              {" · "}
              <RelativeTime iso={row.createdAt} />
            </li>
          ))}
        </ul>
      )}
      <Link to={all} className={`mt-2 inline-block text-meta text-accent ${linkClass}`}>
        View all
      </Link>
    </section>
  );
}
