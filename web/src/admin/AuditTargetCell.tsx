import { Link } from "react-router";
import { auditTargetLink } from "./audit";
import { CopyableValue } from "./CopyButton";
import type { AuditEntry } from "./types";

export function AuditTargetCell({ entry }: { entry: AuditEntry }) {
  const to = auditTargetLink(entry.targetType, entry.targetId);
  const type = `${entry.targetType.toLowerCase()} · `;
  return (
    <span className="inline-flex min-w-0 items-center font-mono text-meta">
      {to ? (
        <Link to={to} className="whitespace-pre text-accent hover:underline">
          {type}
        </Link>
      ) : (
        <span className="whitespace-pre text-ink-secondary">{type}</span>
      )}
      <CopyableValue value={entry.targetId} label="target ID" mono />
    </span>
  );
}
