// The transaction drawer's facts: posted and authorised days, account, channel and category.
import type { ReactNode } from "react";
import { accountLabel } from "../domain/accountLabel";
import { categoryLabel, humanizeCode } from "../domain/categories";
import { detailDate, detailTime } from "./transactionText";
import type { TransactionDetail } from "./types";

function DetailLine({ label, value, sub }: { label: string; value: ReactNode; sub?: ReactNode }) {
  return (
    <div className="flex justify-between gap-4 py-1.5 text-ui">
      <span className="text-ink-muted">{label}</span>
      <span className="min-w-0 text-right text-ink-primary">
        {value}
        {sub && <span className="block text-label text-ink-muted">{sub}</span>}
      </span>
    </div>
  );
}

export function DetailFacts({ detail }: { detail: TransactionDetail }) {
  const split = detail.splits.length > 0;
  return (
    <div className="flex flex-col">
      <DetailLine label="Posted" value={detailDate(detail.date)} />
      {detail.authorizedDate && (
        <DetailLine
          label="Authorized"
          value={detailDate(detail.authorizedDate)}
          sub={detail.authorizedDatetime ? detailTime(detail.authorizedDatetime) : undefined}
        />
      )}
      <DetailLine
        label="Account"
        value={accountLabel({ name: detail.accountName, mask: detail.accountMask })}
        sub={detail.institutionName}
      />
      {detail.paymentChannel && (
        <DetailLine label="Channel" value={humanizeCode(detail.paymentChannel)} />
      )}
      <DetailLine
        label="Category"
        value={
          split
            ? `Split · ${detail.splits.length}`
            : categoryLabel(detail.categoryDetailed ?? detail.category)
        }
        sub={!split && detail.categoryDetailed ? categoryLabel(detail.category) : undefined}
      />
    </div>
  );
}
