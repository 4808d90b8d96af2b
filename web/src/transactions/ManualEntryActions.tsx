// The drawer's controls for a transaction entered by hand: edit it, or delete it after asking.
import { useState } from "react";
import { deleteManualTransaction } from "../ledger/api";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { ghostButtonClass, secondaryButtonClass } from "../ui/classes";
import { useRun } from "../ui/useRun";

interface ManualEntryActionsProps {
  transactionId: string;
  onEdit: () => void;
  onDeleted: () => void;
}

export function ManualEntryActions({ transactionId, onEdit, onDeleted }: ManualEntryActionsProps) {
  const { run } = useRun();
  const [deleting, setDeleting] = useState(false);
  const [confirming, setConfirming] = useState(false);

  const remove = async () => {
    const result = await run(() => deleteManualTransaction(transactionId), "Transaction deleted", {
      busy: setDeleting,
    });
    if (result.ok) {
      setConfirming(false);
      onDeleted();
    }
  };

  return (
    <>
      <button type="button" className={secondaryButtonClass} onClick={onEdit}>
        Edit transaction
      </button>
      <button type="button" className={ghostButtonClass} onClick={() => setConfirming(true)}>
        Delete transaction
      </button>
      {confirming && (
        <ConfirmDialog
          title="Delete this transaction?"
          body="This removes it from the register and recalculates the account balance."
          confirmLabel="Delete"
          busy={deleting}
          onConfirm={() => void remove()}
          onCancel={() => setConfirming(false)}
        />
      )}
    </>
  );
}
