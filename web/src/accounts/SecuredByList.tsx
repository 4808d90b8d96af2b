import { useId, useState } from "react";
import { formatMoney } from "../domain/money";
import { writes } from "../household/markers";
import { fieldLabelClass, linkClass } from "../ui/classes";
import { useHeldPlace } from "../ui/useHeldPlace";
import { busyFor, useRun } from "../ui/useRun";
import { linkSecuredDebt, unlinkSecuredDebt } from "./api";
import { DebtLinkPicker } from "./DebtLinkPicker";
import type { Account, ManualAccount, SecuringAsset } from "./types";

interface SecuredByListProps {
  account: Pick<ManualAccount, "id" | "securedDebts">;
  securedByAsset: ReadonlyMap<string, SecuringAsset>;
  manualDebts: readonly Account[];
  onChanged: () => void;
}

/** The debts that secure a property or vehicle. */
export function SecuredByList({
  account,
  securedByAsset,
  manualDebts,
  onChanged,
}: SecuredByListProps) {
  const headingId = useId();
  const { run } = useRun();
  const [busyId, setBusyId] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  // An unlinked row keeps its place until the pointer leaves, so a second press there meets
  // nothing rather than the next debt's "Unlink".
  const lines = useHeldPlace(account.securedDebts, (debt) => debt.id);

  const unlink = async (debtId: string) => {
    const result = await run(() => unlinkSecuredDebt(account.id, debtId), "Debt unlinked", {
      busy: busyFor(setBusyId, debtId),
    });
    if (result.ok) onChanged();
  };

  return (
    <section aria-labelledby={headingId} className="flex flex-col gap-2">
      <h3 id={headingId} className={fieldLabelClass}>
        Secured by
      </h3>
      {lines.rows.length === 0 && <p className="text-ui text-ink-muted">No debts linked.</p>}
      <ul className="flex flex-col">
        {lines.rows.map((line) => {
          const debt = line.item;
          return (
            <li
              key={line.key}
              {...lines.placeProps(line)}
              className="flex items-center gap-2 py-1 text-ui"
            >
              <span className="min-w-0 flex-1">
                <span className="block truncate text-ink-primary">{debt.name}</span>
                <span className="block truncate text-label text-ink-muted">
                  {debt.institutionName}
                </span>
              </span>
              <span className="font-mono tabular-nums text-ink-primary">
                {debt.currentCents === null ? "No value recorded" : formatMoney(-debt.currentCents)}
              </span>
              <button
                type="button"
                {...writes}
                className={linkClass}
                disabled={busyId === debt.id}
                onClick={(event) => {
                  lines.hold(debt.id, event);
                  void unlink(debt.id);
                }}
              >
                Unlink
              </button>
            </li>
          );
        })}
      </ul>
      <div>
        <button type="button" {...writes} className={linkClass} onClick={() => setPicking(true)}>
          Link a debt
        </button>
      </div>
      {picking && (
        <DebtLinkPicker
          assetId={account.id}
          securedByAsset={securedByAsset}
          manualDebts={manualDebts}
          onPick={async (debtId) => {
            await linkSecuredDebt(account.id, debtId);
            setPicking(false);
            onChanged();
          }}
          onCancel={() => setPicking(false)}
        />
      )}
    </section>
  );
}
