import { funnelOrder, funnelSummary } from "./invites";
import type { InviteFunnelCounts } from "./types";

const segments = {
  accepted: { label: "Accepted", colour: "bg-accent" },
  pending: { label: "Pending", colour: "bg-warning" },
  expired: { label: "Expired", colour: "bg-ink-muted/50" },
  revoked: { label: "Revoked", colour: "bg-negative/60" },
} as const satisfies Record<(typeof funnelOrder)[number], { label: string; colour: string }>;

export function InviteFunnel({ funnel }: { funnel: InviteFunnelCounts }) {
  return (
    <div className="px-4 py-3">
      <p className="text-body text-ink-secondary">{funnelSummary(funnel)}</p>
      <div
        data-testid="invite-funnel-bar"
        className="mt-2 flex h-2.5 overflow-hidden rounded-full bg-surface-sunken"
      >
        {funnelOrder.map((key) =>
          funnel[key] > 0 ? (
            <span
              key={key}
              data-segment={key}
              className={segments[key].colour}
              style={{ flexGrow: funnel[key] }}
            />
          ) : null,
        )}
      </div>
      <ul className="mt-3 grid grid-cols-2 gap-1.5 text-ui">
        {funnelOrder.map((key) => (
          <li key={key} className="flex items-center gap-2">
            <span aria-hidden="true" className={`size-2 rounded-full ${segments[key].colour}`} />
            <span className="text-ink-secondary">{segments[key].label}</span>
            <span className="ml-auto font-medium text-ink-primary tabular-nums">{funnel[key]}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}
