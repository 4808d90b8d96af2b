import { useId } from "react";
import { type DebtKind, debtKindLabels, debtKinds } from "../domain/accounts";
import { DateField } from "../ui/DateField";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { Select } from "../ui/Select";
import { TextField } from "../ui/TextField";
import type { WizardEntries } from "./wizardEntries";

type LiabilityEntries = Pick<WizardEntries, "debtKind" | "apr" | "minimumPayment" | "nextDueDate">;

interface LiabilityFieldsProps {
  entries: LiabilityEntries;
  onChange: (change: Partial<LiabilityEntries>) => void;
}

const debtKindOptions = debtKinds.map((kind) => ({ value: kind, label: debtKindLabels[kind] }));

/** A debt's kind, rate, minimum payment and next due date. */
export function LiabilityFields({ entries, onChange }: LiabilityFieldsProps) {
  const ids = { minimum: useId(), due: useId() };
  return (
    <div className="grid grid-cols-2 gap-2">
      <Field label="Debt kind">
        <Select<DebtKind>
          label="Debt kind"
          value={entries.debtKind}
          options={debtKindOptions}
          onChange={(debtKind) => onChange({ debtKind })}
        />
      </Field>
      <TextField
        label="APR"
        inputMode="decimal"
        placeholder="6.25"
        value={entries.apr}
        onChange={(apr) => onChange({ apr })}
      />
      <Field label="Minimum payment" htmlFor={ids.minimum}>
        <MoneyInput
          id={ids.minimum}
          value={entries.minimumPayment}
          placeholder="250"
          onChange={(minimumPayment) => onChange({ minimumPayment })}
        />
      </Field>
      <Field label="Next due date" htmlFor={ids.due}>
        <DateField
          id={ids.due}
          value={entries.nextDueDate}
          onChange={(nextDueDate) => onChange({ nextDueDate })}
        />
      </Field>
    </div>
  );
}
