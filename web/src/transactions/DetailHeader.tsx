// The top of the transaction drawer: logo, merchant, web site, amount and the pending tag.
import { formatMoney } from "../domain/money";
import { MerchantLogo } from "./TransactionListItem";
import { merchantText } from "./transactionText";
import type { TransactionDetail } from "./types";

/** "https://" and the web site without its own scheme. */
function websiteHref(website: string): string {
  return `https://${website.replace(/^https?:\/\//i, "")}`;
}

export function DetailHeader({ detail }: { detail: TransactionDetail }) {
  return (
    <header className="flex flex-col gap-3 pr-8">
      <div className="flex items-center gap-3">
        <MerchantLogo row={detail} size={40} fallBackOnError={false} />
        <div className="min-w-0">
          <p className="truncate text-title-sm font-semibold text-ink-primary">
            {merchantText(detail)}
          </p>
          {detail.website && (
            <a
              href={websiteHref(detail.website)}
              target="_blank"
              rel="noreferrer noopener"
              className="text-meta text-accent hover:underline"
            >
              {detail.website}
            </a>
          )}
        </div>
      </div>
      <div className="flex items-center gap-2">
        <span
          className={`tabular text-display font-semibold ${detail.amountCents > 0 ? "text-positive" : "text-ink-primary"}`}
        >
          {formatMoney(detail.amountCents)}
        </span>
        {detail.pending && (
          <span className="rounded-full bg-warning/15 px-2 py-0.5 text-caption text-warning">
            Pending
          </span>
        )}
      </div>
    </header>
  );
}
