import { AdminSection } from "./AdminPage";
import { bouncesText } from "./audit";
import { RelativeTime } from "./RelativeTime";
import type { HealthServices } from "./types";

function ServiceLine({
  name,
  healthy,
  detail,
  instant,
}: {
  name: string;
  healthy: boolean;
  detail: string;
  instant: string | null;
}) {
  return (
    <li className="flex items-start gap-3 px-4 py-3">
      <span
        aria-hidden="true"
        data-healthy={healthy}
        className={`mt-1.5 size-2 shrink-0 rounded-full ${healthy ? "bg-accent" : "bg-warning"}`}
      />
      <span className="min-w-0">
        <span className="block text-body font-medium text-ink-primary">{name}</span>
        <span className="block text-meta text-ink-secondary">
          {detail} {instant ? <RelativeTime iso={instant} /> : "—"}
        </span>
      </span>
    </li>
  );
}

export function ServicesPanel({ services }: { services: HealthServices }) {
  return (
    <AdminSection title="Services">
      <ul className="divide-y divide-border-hairline">
        <ServiceLine
          name="Plaid transaction sync"
          healthy={services.lastSyncAt !== null}
          detail="Last sync"
          instant={services.lastSyncAt}
        />
        <ServiceLine
          name="Email (Resend)"
          healthy={services.bounces24h === 0}
          detail={bouncesText(services.bounces24h)}
          instant={services.lastEmailEventAt}
        />
      </ul>
    </AdminSection>
  );
}
