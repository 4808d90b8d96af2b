import { Pencil, Trash2 } from "lucide-react";
import { useId, useState } from "react";
import { errorMessage } from "../api/errors";
import { localDateString } from "../domain/dates";
import { centsToInput, formatMoney } from "../domain/money";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { fieldLabelClass, linkClass, primaryButtonClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { parseDateInput } from "../ui/parsers";
import { useToast } from "../ui/toast";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { deleteValue, fetchValues, putValue } from "./api";
import { readAmount } from "./manualFields";
import { rowIconButtonClass } from "./panelClasses";
import type { ManualAccount, ValueEntry } from "./types";

interface ValueHistoryProps {
  account: Pick<ManualAccount, "id">;
  onChanged: () => void;
}

type Pending = { cents: number; date: string; movedFrom: string | null };

/** The dated values of a valued account, and the form that sets one. */
export function ValueHistory({ account, onChanged }: ValueHistoryProps) {
  const ids = { value: useId(), date: useId() };
  const toast = useToast();
  const { run } = useRun();
  const values = useLoad(() => fetchValues(account.id), [account.id]);
  const [valueText, setValueText] = useState("");
  const [dateText, setDateText] = useState(() => localDateString());
  const [editedDate, setEditedDate] = useState<string | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [replacing, setReplacing] = useState<{ pending: Pending; existing: ValueEntry } | null>(
    null,
  );
  const [deleting, setDeleting] = useState<string | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);

  const list = [...(values.data ?? [])].sort((a, b) => (a.date < b.date ? 1 : -1));

  const resetForm = () => {
    setValueText("");
    setEditedDate(null);
  };

  const save = async ({ cents, date, movedFrom }: Pending) => {
    const result = await run(
      async () => {
        await putValue(account.id, cents, date);
        if (movedFrom === null) return;
        try {
          await deleteValue(account.id, movedFrom);
        } catch (error) {
          // The new value is saved; only the old entry stays behind.
          toast.error("Couldn't remove the old entry", { detail: errorMessage(error) });
        }
      },
      "Balance updated",
      { busy: setSaving },
    );
    if (!result.ok) return;
    resetForm();
    values.reload();
    onChanged();
  };

  const submit = () => {
    const amount = readAmount(valueText, "Enter a value above zero.");
    if (amount.message !== undefined) {
      setMessage(amount.message);
      return;
    }
    const date = parseDateInput(dateText);
    if (date === null) {
      setMessage("Choose a date.");
      return;
    }
    setMessage(null);
    const movedFrom = editedDate !== null && editedDate !== date ? editedDate : null;
    const existing = list.find((entry) => entry.date === date);
    const pending = { cents: amount.cents, date, movedFrom };
    if (movedFrom !== null && existing) setReplacing({ pending, existing });
    else void save(pending);
  };

  const remove = async (date: string) => {
    const result = await run(() => deleteValue(account.id, date), "Value removed", {
      busy: setDeleteBusy,
    });
    if (!result.ok) return;
    setDeleting(null);
    values.reload();
    onChanged();
  };

  return (
    <section aria-labelledby={`${ids.value}-heading`} className="flex flex-col gap-2">
      <h3 id={`${ids.value}-heading`} className={fieldLabelClass}>
        Value history
      </h3>
      {values.error && <p className="text-ui text-negative">{values.error}</p>}
      {values.data && list.length === 0 && (
        <p className="text-ui text-ink-muted">No values recorded yet.</p>
      )}
      <ul className="flex flex-col">
        {list.map((entry) => (
          <li key={entry.date} className="flex items-center gap-2 py-1 text-ui">
            <span className="font-mono text-ink-secondary">{entry.date}</span>
            <span className="flex-1 text-right font-mono tabular-nums text-ink-primary">
              {formatMoney(entry.valueCents)}
            </span>
            <button
              type="button"
              aria-label={`Edit the value from ${entry.date}`}
              className={rowIconButtonClass}
              onClick={() => {
                setValueText(centsToInput(entry.valueCents));
                setDateText(entry.date);
                setEditedDate(entry.date);
              }}
            >
              <Pencil aria-hidden="true" className="size-3.5" />
            </button>
            <button
              type="button"
              aria-label={`Delete the value from ${entry.date}`}
              className={rowIconButtonClass}
              onClick={() => setDeleting(entry.date)}
            >
              <Trash2 aria-hidden="true" className="size-3.5" />
            </button>
          </li>
        ))}
      </ul>
      {editedDate !== null && (
        <p className="text-meta text-ink-secondary">
          Editing the value from {editedDate}.{" "}
          <button
            type="button"
            className={linkClass}
            onClick={() => {
              resetForm();
              setDateText(localDateString());
            }}
          >
            Cancel
          </button>
        </p>
      )}
      <form
        className="grid grid-cols-[1fr_1fr_auto] items-end gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <Field label="New value" htmlFor={ids.value}>
          <MoneyInput id={ids.value} value={valueText} onChange={setValueText} />
        </Field>
        <Field label="Date" htmlFor={ids.date}>
          <DateField id={ids.date} value={dateText} onChange={setDateText} />
        </Field>
        <button type="submit" className={primaryButtonClass} disabled={saving}>
          Update value
        </button>
      </form>
      {message && <p className="text-meta text-negative">{message}</p>}
      {replacing && (
        <ConfirmDialog
          title="Replace the existing value?"
          body={`${replacing.existing.date} already has a value of ${formatMoney(replacing.existing.valueCents)}. Moving this entry there will replace it.`}
          confirmLabel="Replace"
          onConfirm={() => {
            setReplacing(null);
            void save(replacing.pending);
          }}
          onCancel={() => setReplacing(null)}
        />
      )}
      {deleting !== null && (
        <ConfirmDialog
          title="Delete this value?"
          body={`This removes the value recorded on ${deleting}.`}
          confirmLabel="Delete"
          busy={deleteBusy}
          onConfirm={() => void remove(deleting)}
          onCancel={() => setDeleting(null)}
        />
      )}
    </section>
  );
}
