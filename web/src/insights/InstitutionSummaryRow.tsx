import { ChevronRight } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { Link } from "react-router";
import { ItemStatusIcon } from "../accounts/ItemStatusIcon";
import { itemStatusLabel, itemStatusTextClass, itemStatusTone } from "../accounts/itemStatus";
import type { Account, PlaidItem } from "../accounts/types";
import { signedBalance, splitAssetsDebts, sumBalances } from "../domain/accounts";
import { syncAge } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { usePopoverPlacement } from "../ui/usePopoverPlacement";

const hoverDelayMs = 120;
const listedPerGroup = 3;

const moneyTone = (cents: number) => (cents < 0 ? "text-negative" : "text-ink-primary");

function BreakdownGroup({ label, accounts }: { label: string; accounts: readonly Account[] }) {
  const total = sumBalances(accounts);
  const more = accounts.length - listedPerGroup;
  return (
    <div className="flex flex-col gap-1">
      <div className="flex justify-between text-label font-medium">
        <span className="text-ink-secondary">{label}</span>
        <span className={`tabular-nums ${moneyTone(total)}`}>{formatMoney(total)}</span>
      </div>
      {accounts.slice(0, listedPerGroup).map((account) => (
        <div key={account.id} className="flex justify-between gap-3 text-meta">
          <span className="truncate text-ink-primary">{account.name}</span>
          <span className="tabular-nums text-ink-secondary">
            {formatMoney(signedBalance(account))}
          </span>
        </div>
      ))}
      {more > 0 && <span className="text-label text-ink-muted">+{more} more</span>}
    </div>
  );
}

function Breakdown({ id, item }: { id: string; item: PlaidItem }) {
  const { ref, above, maxHeight } = usePopoverPlacement<HTMLDivElement>();
  const { assets, debts } = splitAssetsDebts(item.accounts);
  return (
    <div
      ref={ref}
      id={id}
      role="tooltip"
      className={`absolute right-0 z-20 flex w-[18rem] flex-col gap-2 overflow-y-auto rounded-lg border border-border-subtle bg-surface-card p-3 shadow-popover ${
        above ? "bottom-full mb-1" : "top-full mt-1"
      }`}
      style={{ maxHeight }}
    >
      {assets.length > 0 && <BreakdownGroup label="Assets" accounts={assets} />}
      {assets.length > 0 && debts.length > 0 && (
        <hr className="border-t border-dashed border-border-subtle" />
      )}
      {debts.length > 0 && <BreakdownGroup label="Debts" accounts={debts} />}
      <p className="text-caption text-ink-muted">
        {item.lastSyncedAt ? `Synced ${syncAge(item.lastSyncedAt)}` : "Never synced"}
      </p>
    </div>
  );
}

/** One bank connection on the dashboard, with its accounts' breakdown on hover or focus. */
export function InstitutionSummaryRow({ item }: { item: PlaidItem }) {
  const [open, setOpen] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const breakdownId = useId();
  useEffect(() => () => clearTimeout(timer.current), []);

  const close = () => {
    clearTimeout(timer.current);
    setOpen(false);
  };
  const tone = itemStatusTone(item);
  const total = sumBalances(item.accounts);
  const count = `${item.accountCount} ${item.accountCount === 1 ? "account" : "accounts"}`;
  return (
    <div
      className="relative"
      onPointerEnter={() => {
        clearTimeout(timer.current);
        timer.current = setTimeout(() => setOpen(true), hoverDelayMs);
      }}
      onPointerLeave={close}
    >
      <Link
        to="/accounts"
        aria-describedby={open ? breakdownId : undefined}
        className="flex items-center gap-2.5 rounded-md px-2 py-2 transition-colors hover:bg-surface-sunken focus-visible:outline-2 focus-visible:outline-accent"
        onFocus={() => {
          clearTimeout(timer.current);
          setOpen(true);
        }}
        onBlur={close}
        onKeyDown={(event) => {
          if (event.key === "Escape" && open) {
            event.stopPropagation();
            close();
          }
        }}
      >
        <ItemStatusIcon item={item} />
        <span className="min-w-0 flex-1">
          <span className="block truncate text-body font-medium text-ink-primary">
            {item.institutionName}
          </span>
          <span className="block truncate text-label text-ink-muted">
            {tone !== "none" && (
              <>
                <span className={itemStatusTextClass(tone)}>
                  {itemStatusLabel(item, Date.now())}
                </span>
                {" · "}
              </>
            )}
            {count}
          </span>
        </span>
        <span className={`text-body font-medium tabular-nums ${moneyTone(total)}`}>
          {formatMoney(total)}
        </span>
        <ChevronRight aria-hidden="true" className="size-3.5 text-ink-muted" />
      </Link>
      {open && <Breakdown id={breakdownId} item={item} />}
    </div>
  );
}
