import { useState } from "react";
import { useRun } from "../ui/useRun";
import type { ManualTransactionFields } from "./api";
import { readTransactionForm } from "./manualFields";
import type { TransactionForm } from "./TransactionFields";

/**
 * A manual transaction's form, shared by the register's add and the editor's save: the entries,
 * the first failing check's message, and the write with its toast and busy flag.
 */
export function useTransactionForm(initial: () => TransactionForm) {
  const { run } = useRun();
  const [form, setForm] = useState(initial);
  const [message, setMessage] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  /** Checks the entries, then sends them; true once the write has gone through. */
  const submit = async (
    send: (fields: ManualTransactionFields) => Promise<void>,
    successMessage: string,
  ): Promise<boolean> => {
    const checked = readTransactionForm(form);
    if (checked.message !== undefined) {
      setMessage(checked.message);
      return false;
    }
    setMessage(null);
    const result = await run(() => send(checked.fields), successMessage, { busy: setBusy });
    return result.ok;
  };

  return { form, setForm, message, busy, submit };
}
