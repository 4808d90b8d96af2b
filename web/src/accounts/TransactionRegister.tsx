import { Pencil, Trash2 } from "lucide-react";
import { useCallback, useEffect, useId, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { isDebtAccount } from "../domain/accounts";
import { localDateString } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { deleteManualTransaction } from "../ledger/api";
import type { TransactionRow } from "../ledger/types";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { fieldLabelClass, primaryButtonClass, secondaryButtonClass } from "../ui/classes";
import { useNewest } from "../ui/useNewest";
import { useRun } from "../ui/useRun";
import { addManualTransaction, fetchRegisterPage } from "./api";
import { ManualTransactionEditor } from "./ManualTransactionEditor";
import { rowIconButtonClass } from "./panelClasses";
import { TransactionFields, type TransactionForm } from "./TransactionFields";
import type { ManualAccount } from "./types";
import { useTransactionForm } from "./useTransactionForm";

interface TransactionRegisterProps {
  account: Pick<ManualAccount, "id" | "type">;
  onChanged: () => void;
}

type Loaded = { rows: TransactionRow[]; total: number; page: number };

/** Pages of an account's register: newest first, page 1 replaced, later pages appended. */
export function useRegisterPages(accountId: string) {
  const [loaded, setLoaded] = useState<Loaded>({ rows: [], total: 0, page: 0 });
  const [error, setError] = useState<string | null>(null);
  const newest = useNewest();
  const loading = useRef(false);

  const load = useCallback(
    (page: number) => {
      loading.current = true;
      void newest.run(
        () => fetchRegisterPage(accountId, page),
        (answer) => {
          loading.current = false;
          setError(null);
          setLoaded((before) => ({
            rows: page === 1 ? answer.rows : [...before.rows, ...answer.rows],
            total: answer.total,
            page,
          }));
        },
        (failure) => {
          loading.current = false;
          setError(errorMessage(failure));
        },
      );
    },
    [accountId, newest],
  );

  useEffect(() => {
    load(1);
    // An answer after the account changed is stale.
    return () => newest.drop();
  }, [load, newest]);

  return {
    ...loaded,
    error,
    reload: () => load(1),
    // A page appended while another load is out could land twice or onto a fresh page 1.
    loadMore: () => {
      if (!loading.current) load(loaded.page + 1);
    },
  };
}

const emptyForm = (date: string): TransactionForm => ({
  name: "",
  date,
  amount: "",
  direction: "OUT",
});

/** The transactions of a ledger account, with its add form. */
export function TransactionRegister({ account, onChanged }: TransactionRegisterProps) {
  const headingId = useId();
  const { run } = useRun();
  const register = useRegisterPages(account.id);
  const [editing, setEditing] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<TransactionRow | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);
  const {
    form,
    setForm,
    message,
    busy: adding,
    submit,
  } = useTransactionForm(() => emptyForm(localDateString()));
  const debt = isDebtAccount(account);

  const changed = () => {
    register.reload();
    onChanged();
  };

  const add = async () => {
    const sent = await submit(
      (fields) => addManualTransaction(account.id, fields),
      "Transaction added",
    );
    if (!sent) return;
    setForm((before) => emptyForm(before.date));
    changed();
  };

  const remove = async (row: TransactionRow) => {
    const result = await run(() => deleteManualTransaction(row.id), "Transaction removed", {
      busy: setDeleteBusy,
    });
    if (!result.ok) return;
    setDeleting(null);
    changed();
  };

  return (
    <section aria-labelledby={headingId} className="flex flex-col gap-2">
      <h3 id={headingId} className={fieldLabelClass}>
        Transactions
      </h3>
      {register.error && <p className="text-ui text-negative">{register.error}</p>}
      {register.page > 0 && register.rows.length === 0 && !register.error && (
        <p className="text-ui text-ink-muted">No transactions recorded yet.</p>
      )}
      <ul className="flex flex-col">
        {register.rows.map((row) =>
          editing === row.id ? (
            <li key={row.id}>
              <ManualTransactionEditor
                row={row}
                onSaved={() => {
                  setEditing(null);
                  changed();
                }}
                onCancel={() => setEditing(null)}
              />
            </li>
          ) : (
            <li key={row.id} className="flex items-center gap-2 py-1 text-ui">
              <span className="font-mono text-ink-secondary">{row.date}</span>
              <span className="min-w-0 flex-1 truncate text-ink-primary">{row.name}</span>
              <span
                className={`font-mono tabular-nums ${row.amountCents < 0 ? "text-negative" : "text-ink-primary"}`}
              >
                {formatMoney(row.amountCents)}
              </span>
              <button
                type="button"
                aria-label={`Edit ${row.name}`}
                className={rowIconButtonClass}
                onClick={() => setEditing(row.id)}
              >
                <Pencil aria-hidden="true" className="size-3.5" />
              </button>
              <button
                type="button"
                aria-label={`Delete ${row.name}`}
                className={rowIconButtonClass}
                onClick={() => setDeleting(row)}
              >
                <Trash2 aria-hidden="true" className="size-3.5" />
              </button>
            </li>
          ),
        )}
      </ul>
      {register.rows.length < register.total && (
        <button type="button" className={secondaryButtonClass} onClick={register.loadMore}>
          Load more
        </button>
      )}
      <form
        className="flex flex-col gap-2 border-t border-border-hairline pt-3"
        onSubmit={(event) => {
          event.preventDefault();
          void add();
        }}
      >
        <TransactionFields form={form} onChange={setForm} debt={debt} />
        <div className="flex justify-end">
          <button type="submit" className={primaryButtonClass} disabled={adding}>
            Add transaction
          </button>
        </div>
        {/* Under the button, so a failed check never pushes the button just pressed. */}
        {message && <p className="text-meta text-negative">{message}</p>}
      </form>
      {deleting && (
        <ConfirmDialog
          title="Delete this transaction?"
          body="This removes it from the register and recalculates the account balance."
          confirmLabel="Delete"
          busy={deleteBusy}
          onConfirm={() => void remove(deleting)}
          onCancel={() => setDeleting(null)}
        />
      )}
    </section>
  );
}
