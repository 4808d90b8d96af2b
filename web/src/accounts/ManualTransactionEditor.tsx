// Used by the accounts panel's register and by the transaction drawer.

import { isDebtAccount } from "../domain/accounts";
import { centsToInput } from "../domain/money";
import type { TransactionRow } from "../ledger/types";
import { DialogFooter } from "../ui/DialogFooter";
import { updateManualTransaction } from "./api";
import { signedAmount } from "./manualFields";
import { TransactionFields } from "./TransactionFields";
import { useTransactionForm } from "./useTransactionForm";

interface ManualTransactionEditorProps {
  row: Pick<TransactionRow, "id" | "name" | "date" | "amountCents" | "accountType">;
  onSaved: () => void;
  onCancel: () => void;
}

/** Edits one manual transaction in place. */
export function ManualTransactionEditor({ row, onSaved, onCancel }: ManualTransactionEditorProps) {
  const { form, setForm, message, busy, submit } = useTransactionForm(() => ({
    name: row.name,
    date: row.date,
    amount: centsToInput(Math.abs(row.amountCents)),
    direction: row.amountCents < 0 ? "OUT" : "IN",
  }));
  const signed = signedAmount(form.amount, form.direction);

  const save = async () => {
    const sent = await submit(
      (fields) => updateManualTransaction(row.id, fields),
      "Transaction updated",
    );
    if (sent) onSaved();
  };

  return (
    <div className="flex flex-col gap-2 rounded-md border border-border-subtle p-2.5">
      <TransactionFields
        form={form}
        onChange={setForm}
        debt={isDebtAccount({ type: row.accountType })}
      />
      {signed !== null && signed !== row.amountCents && (
        <p className="text-meta text-warning">
          Changing the amount clears any category splits on this transaction.
        </p>
      )}
      <DialogFooter onCancel={onCancel} onSave={() => void save()} saveDisabled={busy} />
      {/* Under the buttons, so a failed check never pushes the button just pressed. */}
      {message && <p className="text-meta text-negative">{message}</p>}
    </div>
  );
}
