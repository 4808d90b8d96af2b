// Used by the accounts panel's register and by the transaction drawer.

import { useState } from "react";
import { isDebtAccount } from "../domain/accounts";
import { amountInputText } from "../domain/money";
import type { TransactionRow } from "../ledger/types";
import { DialogFooter } from "../ui/DialogFooter";
import { useRun } from "../ui/useRun";
import { updateManualTransaction } from "./api";
import { readTransactionForm, signedAmount } from "./manualFields";
import { TransactionFields, type TransactionForm } from "./TransactionFields";

interface ManualTransactionEditorProps {
  row: Pick<TransactionRow, "id" | "name" | "date" | "amountCents" | "accountType">;
  onSaved: () => void;
  onCancel: () => void;
}

/** Edits one manual transaction in place. */
export function ManualTransactionEditor({ row, onSaved, onCancel }: ManualTransactionEditorProps) {
  const { run } = useRun();
  const [form, setForm] = useState<TransactionForm>(() => ({
    name: row.name,
    date: row.date,
    amount: amountInputText(Math.abs(row.amountCents)),
    direction: row.amountCents < 0 ? "OUT" : "IN",
  }));
  const [message, setMessage] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const signed = signedAmount(form.amount, form.direction);

  const save = async () => {
    const checked = readTransactionForm(form);
    if (checked.message !== undefined) {
      setMessage(checked.message);
      return;
    }
    setMessage(null);
    const result = await run(
      () => updateManualTransaction(row.id, checked.fields),
      "Transaction updated",
      { busy: setSaving },
    );
    if (result.ok) onSaved();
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
      {message && <p className="text-meta text-negative">{message}</p>}
      <DialogFooter onCancel={onCancel} onSave={() => void save()} saveDisabled={saving} />
    </div>
  );
}
