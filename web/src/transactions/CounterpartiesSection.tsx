// The drawer's "Counterparties" section: who else took part, each with a logo or initials.
import { humanizeCode } from "../domain/categories";
import { DetailSection } from "./DetailSection";
import type { Counterparty } from "./types";

export function CounterpartiesSection({
  counterparties,
}: {
  counterparties: readonly Counterparty[];
}) {
  if (counterparties.length === 0) return null;
  return (
    <DetailSection label="Counterparties">
      {counterparties.map((party) => (
        <div key={`${party.name}-${party.type}`} className="flex items-center gap-2 text-ui">
          <span className="grid size-6 shrink-0 place-items-center overflow-hidden rounded bg-surface-sunken text-micro font-semibold text-ink-secondary">
            {party.logoUrl ? (
              <img src={party.logoUrl} alt="" className="size-full object-cover" />
            ) : (
              party.name.slice(0, 2).toUpperCase()
            )}
          </span>
          <span className="min-w-0 flex-1 truncate text-ink-primary">{party.name}</span>
          <span className="text-ink-muted">{humanizeCode(party.type)}</span>
        </div>
      ))}
    </DetailSection>
  );
}
