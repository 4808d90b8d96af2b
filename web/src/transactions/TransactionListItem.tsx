// Used by the transaction list and the dashboard's recent activity: one transaction's row.
import { type KeyboardEvent, type ReactNode, useState } from "react";
import { accountLabel } from "../domain/accountLabel";
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { RowMenuButton } from "./RowMenuButton";
import { merchantInitials, merchantText } from "./transactionText";
import type { TransactionRow } from "./types";

interface TransactionListItemProps {
  row: TransactionRow;
  showAccount?: boolean;
  selected?: boolean;
  checked?: boolean;
  onCheckedChange?: (click: { shiftKey: boolean }) => void;
  onMenuClick?: () => void;
  /** The row's open actions menu: it sits with the "…" button, so it opens below it. */
  menu?: ReactNode;
  onOpen?: () => void;
}

export function MerchantLogo({
  row,
  size,
  fallBackOnError = true,
}: {
  row: Pick<TransactionRow, "logoUrl" | "merchantName" | "name">;
  size: number;
  /** Shows the initials when the logo fails to load; the drawer keeps the logo instead. */
  fallBackOnError?: boolean;
}) {
  const [failed, setFailed] = useState(false);
  return (
    <span
      className="grid shrink-0 place-items-center overflow-hidden rounded-md bg-surface-sunken text-caption font-semibold text-ink-secondary"
      style={{ width: size, height: size }}
    >
      {row.logoUrl && !failed ? (
        <img
          src={row.logoUrl}
          alt=""
          loading="lazy"
          className="size-full object-cover"
          onError={fallBackOnError ? () => setFailed(true) : undefined}
        />
      ) : (
        merchantInitials(row)
      )}
    </span>
  );
}

/** A chip with a category: positive when there is one, dashed and muted when not. */
export function CategoryChip({ category, text }: { category: string | null; text?: string }) {
  return (
    <span
      className={`inline-flex shrink-0 items-center rounded-full px-1.5 py-px text-caption ${
        category || text
          ? "bg-positive/10 text-positive"
          : "border border-dashed border-border-subtle text-ink-muted"
      }`}
    >
      {text ?? categoryLabel(category)}
    </span>
  );
}

/** One transaction on one line; the whole row opens it when `onOpen` is given. */
export function TransactionListItem({
  row,
  showAccount = true,
  selected = false,
  checked = false,
  onCheckedChange,
  onMenuClick,
  menu,
  onOpen,
}: TransactionListItemProps) {
  const merchant = merchantText(row);
  const onKeyDown = (event: KeyboardEvent) => {
    if (!onOpen || event.target !== event.currentTarget) return;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      onOpen();
    }
  };
  const opener = onOpen ? { role: "button", tabIndex: 0, onClick: onOpen, onKeyDown } : {};
  return (
    <div
      {...opener}
      data-testid="transaction-row"
      className={`group flex items-center gap-3 rounded-md px-2 py-2 ${onOpen ? "cursor-pointer" : ""} ${
        selected || checked ? "bg-accent-soft" : "hover:bg-surface-sunken"
      }`}
    >
      {onCheckedChange && (
        <input
          type="checkbox"
          aria-label={`Select ${merchant}`}
          checked={checked}
          onChange={() => {}}
          onClick={(event) => {
            event.stopPropagation();
            onCheckedChange({ shiftKey: event.shiftKey });
          }}
          onKeyDown={(event) => event.stopPropagation()}
          className={`size-3.5 shrink-0 accent-accent ${
            checked ? "" : "opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
          }`}
        />
      )}
      <MerchantLogo row={row} size={32} />
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-1.5">
          <span className="truncate text-body font-medium text-ink-primary">{merchant}</span>
          {row.origin === "MANUAL" && (
            <span className="rounded bg-surface-sunken px-1 text-tag text-ink-muted">Manual</span>
          )}
          {row.pending && (
            <span
              role="img"
              aria-label="Pending"
              title="Pending"
              className="size-1.5 shrink-0 rounded-full bg-warning"
            />
          )}
        </div>
        <div className="flex min-w-0 items-center gap-1 text-label text-ink-muted">
          {showAccount && (
            <span className="truncate">
              {row.institutionName} ·{" "}
              {accountLabel({ name: row.accountName, mask: row.accountMask })} ·
            </span>
          )}
          {row.splits.length > 0 ? (
            <CategoryChip category={null} text={`Split · ${row.splits.length}`} />
          ) : (
            <CategoryChip category={row.category} />
          )}
        </div>
      </div>
      <span
        className={`tabular text-body font-medium ${row.amountCents > 0 ? "text-positive" : "text-ink-primary"}`}
      >
        {formatMoney(row.amountCents)}
      </span>
      {onMenuClick && (
        // The button and its menu alone: a press anywhere else on the row is outside the menu.
        <div className="relative shrink-0">
          <RowMenuButton label={`Actions for ${merchant}`} onClick={onMenuClick} />
          {menu}
        </div>
      )}
    </div>
  );
}
