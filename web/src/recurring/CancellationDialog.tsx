import { useId, useState } from "react";
import { lifecycleLabels, lifecycles } from "../planning/streams";
import type { RecurringStream, StreamLifecycle } from "../planning/types";
import { inputClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Dialog } from "../ui/Dialog";
import { DialogFooter } from "../ui/DialogFooter";
import { Field } from "../ui/Field";
import { Select } from "../ui/Select";
import { useRun } from "../ui/useRun";
import { saveLifecycle } from "./api";
import { readCancellationDraft } from "./cancellationDraft";

interface CancellationDialogProps {
  stream: RecurringStream;
  onSaved: () => void;
  onCancel: () => void;
}

function savedMessage(lifecycle: string): string {
  const label = Object.hasOwn(lifecycleLabels, lifecycle)
    ? lifecycleLabels[lifecycle as StreamLifecycle].toLowerCase()
    : "updated";
  return `Marked as ${label}`;
}

/** The household's own record of cancelling a stream. */
export function CancellationDialog({ stream, onSaved, onCancel }: CancellationDialogProps) {
  const titleId = useId();
  const dateId = useId();
  const noteId = useId();
  const { run } = useRun();
  const [status, setStatus] = useState<StreamLifecycle>(stream.lifecycle);
  const [date, setDate] = useState(stream.cancelEffective ?? "");
  const [note, setNote] = useState(stream.cancelNote ?? "");
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const save = async () => {
    const read = readCancellationDraft({ lifecycle: status, date, note });
    if ("error" in read) {
      setError(read.error);
      return;
    }
    setError(null);
    const { change } = read;
    const result = await run(() => saveLifecycle(stream.id, change), savedMessage(status), {
      busy: setSaving,
    });
    if (result.ok) onSaved();
  };

  return (
    <Dialog labelledBy={titleId} backdropTestId="cancel-backdrop" onClose={onCancel}>
      <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
        {stream.label}
      </h2>
      <div className="mt-4 flex flex-col gap-3">
        <Field label="Status">
          <Select
            value={status}
            label="Status"
            options={lifecycles.map((value) => ({ value, label: lifecycleLabels[value] }))}
            onChange={setStatus}
          />
        </Field>
        {status !== "ACTIVE" && (
          <Field label="Last charge expected" htmlFor={dateId}>
            <DateField id={dateId} value={date} onChange={setDate} />
          </Field>
        )}
        <Field label="Note" htmlFor={noteId}>
          <textarea
            id={noteId}
            value={note}
            rows={3}
            placeholder="Cancelled on the site, confirmation #…"
            onChange={(event) => setNote(event.target.value)}
            className={`${inputClass} py-1.5`}
          />
        </Field>
        {error && (
          <p role="alert" className="text-meta text-negative">
            {error}
          </p>
        )}
      </div>
      <DialogFooter
        className="mt-5"
        onCancel={onCancel}
        onSave={() => void save()}
        saveDisabled={saving}
      />
    </Dialog>
  );
}
