import { useId, useState } from "react";
import { amountInputText } from "../domain/money";
import type { Goal } from "../planning/types";
import { compactInputClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Dialog } from "../ui/Dialog";
import { DialogFooter } from "../ui/DialogFooter";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { formatAmountInput } from "../ui/parsers";
import { type GoalFields, readGoalDraft } from "./savingsText";

const nameMax = 60;

interface GoalDialogProps {
  goal: Goal | null;
  busy: boolean;
  onSave: (goal: GoalFields) => void;
  onCancel: () => void;
}

/** A new goal, or one being changed. */
export function GoalDialog({ goal, busy, onSave, onCancel }: GoalDialogProps) {
  const titleId = useId();
  const nameId = useId();
  const targetId = useId();
  const dateId = useId();
  const [name, setName] = useState(goal?.name ?? "");
  const [target, setTarget] = useState(
    goal ? formatAmountInput(amountInputText(goal.targetCents)) : "",
  );
  const [targetDate, setTargetDate] = useState(goal?.targetDate ?? "");
  const [error, setError] = useState<string | null>(null);

  const confirm = () => {
    const read = readGoalDraft({ name, target, targetDate });
    if ("error" in read) {
      setError(read.error);
      return;
    }
    setError(null);
    onSave(read.goal);
  };

  return (
    <Dialog labelledBy={titleId} backdropTestId="goal-backdrop" onClose={onCancel}>
      <h2 id={titleId} className="text-title-sm font-semibold text-ink-primary">
        {goal ? "Edit goal" : "New goal"}
      </h2>
      <form
        className="mt-4 flex flex-col gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          confirm();
        }}
      >
        <Field label="Name" htmlFor={nameId}>
          <input
            id={nameId}
            type="text"
            autoFocus
            value={name}
            maxLength={nameMax}
            onChange={(event) => setName(event.target.value)}
            className={compactInputClass}
          />
        </Field>
        <Field label="Target" htmlFor={targetId}>
          <MoneyInput id={targetId} value={target} onChange={setTarget} />
        </Field>
        <Field label="Target date (optional)" htmlFor={dateId}>
          <DateField id={dateId} value={targetDate} onChange={setTargetDate} />
        </Field>
        {error && (
          <p role="alert" className="text-meta text-negative">
            {error}
          </p>
        )}
        <DialogFooter
          className="mt-2"
          onCancel={onCancel}
          saveLabel={goal ? "Save" : "Add goal"}
          saveDisabled={busy}
        />
      </form>
    </Dialog>
  );
}
