import { useId, useState } from "react";
import type { ForecastEvent } from "../planning/types";
import { compactInputClass, ghostButtonClass, primaryButtonClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Dialog } from "../ui/Dialog";
import { Field } from "../ui/Field";
import { Select } from "../ui/Select";
import { useRun } from "../ui/useRun";
import { removeForecastEntry, saveForecastEntry } from "./api";
import {
  amountText,
  entryDateMessage,
  entryKind,
  entryNameMax,
  entryToSave,
} from "./forecastEntries";

type EntryType = "payment" | "deposit";
const entryTypes = [
  { value: "payment", label: "Payment" },
  { value: "deposit", label: "Deposit" },
] as const satisfies readonly { value: EntryType; label: string }[];

interface ForecastEntryDialogProps {
  accountId: string;
  entry: ForecastEvent;
  /** The entry is one the service already keeps. */
  saved: boolean;
  firstDay: string;
  lastDay: string;
  onSaved: () => void;
  onCancel: () => void;
}

/** Plans a one-off payment or deposit, or changes one occurrence of a prediction. */
export function ForecastEntryDialog({
  accountId,
  entry,
  saved,
  firstDay,
  lastDay,
  onSaved,
  onCancel,
}: ForecastEntryDialogProps) {
  const titleId = useId();
  const nameId = useId();
  const dateId = useId();
  const amountId = useId();
  const { run } = useRun();
  const kind = entryKind(entry);
  const [name, setName] = useState(entry.label);
  const [date, setDate] = useState(entry.date);
  const [amount, setAmount] = useState(amountText(entry.amountCents));
  const [type, setType] = useState<EntryType>(entry.amountCents > 0 ? "deposit" : "payment");
  const [busy, setBusy] = useState(false);
  // The date's message waits until the member leaves the field (or presses Enter in it), so a
  // date being typed is not called wrong; it goes as soon as the text names a day or is empty.
  const [dateLeft, setDateLeft] = useState(false);
  const fields = entryToSave({ name, date, amount }, firstDay, lastDay);
  const dateMessage = dateLeft ? entryDateMessage(date) : null;
  const typeDate = (text: string) => {
    setDate(text);
    if (entryDateMessage(text) === null) setDateLeft(false);
  };

  const title =
    kind === "Predicted" ? `Adjust ${entry.label}` : entry.label || "Plan a payment or deposit";

  const save = async () => {
    if (fields === null) return;
    const { date: storedDate, cents } = fields;
    const body = {
      label: name.trim(),
      date: storedDate,
      amountCents: type === "deposit" ? cents : -cents,
    };
    const result = await run(
      () => saveForecastEntry(accountId, entry.id, body),
      "Forecast entry saved",
      { busy: setBusy },
    );
    if (result.ok) onSaved();
  };
  const remove = async () => {
    const result = await run(
      () => removeForecastEntry(accountId, entry.id),
      "Forecast entry removed",
      { busy: setBusy },
    );
    if (result.ok) onSaved();
  };

  return (
    <Dialog labelledBy={titleId} backdropTestId="forecast-backdrop" onClose={onCancel}>
      <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
        {title}
      </h2>
      {kind === "Predicted" && (
        <p className="mt-1 text-ui text-ink-muted">
          Only this one occurrence changes. The stream keeps its schedule.
        </p>
      )}
      <div className="mt-4 flex flex-col gap-3">
        <Field label="Name" htmlFor={nameId}>
          <input
            id={nameId}
            type="text"
            value={name}
            maxLength={entryNameMax}
            placeholder="Car repair, tax refund…"
            onChange={(event) => setName(event.target.value)}
            className={compactInputClass}
          />
        </Field>
        <Field label="Date" htmlFor={dateId}>
          <DateField
            id={dateId}
            value={date}
            onChange={typeDate}
            onLeave={(text) => setDateLeft(entryDateMessage(text) !== null)}
            firstDay={firstDay}
            lastDay={lastDay}
          />
          {/* The message's line is kept while empty: the message comes as the field is left,
              often by a press on a button of this centred card, which must not grow under it. */}
          <p className="min-h-[1lh] text-meta text-negative">
            {dateMessage && <span role="alert">{dateMessage}</span>}
          </p>
        </Field>
        <div className="grid grid-cols-2 gap-3">
          <Field label="Amount" htmlFor={amountId}>
            <input
              id={amountId}
              type="number"
              inputMode="decimal"
              min={0.01}
              step={0.01}
              placeholder="0.00"
              value={amount}
              onChange={(event) => setAmount(event.target.value)}
              className={compactInputClass}
            />
          </Field>
          <Field label="Type">
            <Select value={type} label="Type" options={entryTypes} onChange={setType} />
          </Field>
        </div>
      </div>
      <div className="mt-5 flex items-center gap-2">
        {saved && entry.manual && (
          <button
            type="button"
            data-writes=""
            className={ghostButtonClass}
            disabled={busy}
            onClick={() => void remove()}
          >
            {kind === "Adjusted" ? "Reset to predicted" : "Remove"}
          </button>
        )}
        <span className="flex-1" />
        <button type="button" className={ghostButtonClass} onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          className={primaryButtonClass}
          disabled={busy || fields === null}
          onClick={() => void save()}
        >
          Save
        </button>
      </div>
    </Dialog>
  );
}
