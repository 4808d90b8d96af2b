import { Building2, Mail } from "lucide-react";
import { Link } from "react-router";
import { adminDate } from "./adminFormats";
import { connectionLabel } from "./adminLabels";
import { expiringInvitesText } from "./invites";
import type { AttentionItem } from "./types";

function householdLink(id: string): string {
  return `/admin/households?${new URLSearchParams({ id }).toString()}`;
}

function rowOf(item: AttentionItem) {
  if (item.kind === "item") {
    return {
      to: householdLink(item.householdId),
      icon: Building2,
      tint:
        item.status === "LOGIN_REQUIRED"
          ? "bg-negative/12 text-negative"
          : "bg-warning/12 text-warning",
      title: `${item.institutionName}: ${connectionLabel(item.status).toLowerCase()}`,
      detail: `${item.householdName} · since ${adminDate(item.since)}`,
    };
  }
  return {
    to: "/admin/invites?status=pending",
    icon: Mail,
    tint: "bg-warning/12 text-warning",
    title: expiringInvitesText(item.count),
    detail: "Not yet accepted",
  };
}

export function AttentionList({ items }: { items: readonly AttentionItem[] }) {
  if (items.length === 0) {
    return <p className="px-4 py-6 text-body text-ink-muted">Nothing needs a look right now.</p>;
  }
  return (
    <ul className="divide-y divide-border-hairline">
      {items.map((item, index) => {
        const row = rowOf(item);
        const Icon = row.icon;
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: the list has no ids and never reorders
          <li key={index}>
            <Link
              to={row.to}
              className="flex items-center gap-3 px-4 py-2.5 hover:bg-surface-sunken/60"
            >
              <span
                className={`flex size-8 shrink-0 items-center justify-center rounded-md ${row.tint}`}
              >
                <Icon size={15} aria-hidden="true" />
              </span>
              <span className="min-w-0">
                <span className="block truncate text-body font-medium text-ink-primary">
                  {row.title}
                </span>
                <span className="block truncate text-meta text-ink-muted">{row.detail}</span>
              </span>
            </Link>
          </li>
        );
      })}
    </ul>
  );
}
