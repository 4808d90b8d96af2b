// The drawer's "Paired transfer" section: the other side of the pair, and unpairing it.
import { useState } from "react";
import { formatMoney } from "../domain/money";
import { useCanWrite } from "../household/useCanWrite";
import { secondaryButtonClass } from "../ui/classes";
import { useRun } from "../ui/useRun";
import { unpairTransfer } from "./api";
import { DetailSection } from "./DetailSection";
import { detailDate } from "./transactionText";
import type { TransactionDetail } from "./types";

interface PairedTransferSectionProps {
  detail: TransactionDetail;
  onUnpaired: () => void;
}

export function PairedTransferSection({ detail, onUnpaired }: PairedTransferSectionProps) {
  const canWrite = useCanWrite();
  const { run } = useRun();
  const [unpairing, setUnpairing] = useState(false);
  const { pairId, pairedWith } = detail;
  if (!pairedWith) return null;

  const unpair = async (id: string) => {
    const result = await run(() => unpairTransfer(id), "Transaction unpaired", {
      busy: setUnpairing,
    });
    if (result.ok) onUnpaired();
  };

  return (
    <DetailSection label="Paired transfer">
      <p className="text-ui text-ink-primary">{pairedWith.accountName}</p>
      <p className="text-meta text-ink-muted">
        {detailDate(pairedWith.date)} · {formatMoney(pairedWith.amountCents)}
      </p>
      {canWrite && pairId && (
        <button
          type="button"
          className={`${secondaryButtonClass} self-start`}
          disabled={unpairing}
          onClick={() => void unpair(pairId)}
        >
          Unpair
        </button>
      )}
    </DetailSection>
  );
}
