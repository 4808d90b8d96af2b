import { useId } from "react";
import { DateField } from "../ui/DateField";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { TextField } from "../ui/TextField";
import { DirectionToggle } from "./DirectionToggle";
import type { Direction } from "./manualFields";

export type TransactionForm = { name: string; date: string; amount: string; direction: Direction };

interface TransactionFieldsProps {
  form: TransactionForm;
  onChange: (form: TransactionForm) => void;
  debt: boolean;
}

/** Name, date, amount and direction of a manual transaction. */
export function TransactionFields({ form, onChange, debt }: TransactionFieldsProps) {
  const ids = { date: useId(), amount: useId(), direction: useId() };
  const set = (change: Partial<TransactionForm>) => onChange({ ...form, ...change });
  return (
    <div className="grid grid-cols-2 gap-2">
      <TextField
        label="Name"
        maxLength={120}
        value={form.name}
        onChange={(name) => set({ name })}
      />
      <Field label="Date" htmlFor={ids.date}>
        <DateField id={ids.date} value={form.date} onChange={(date) => set({ date })} />
      </Field>
      <Field label="Amount" htmlFor={ids.amount}>
        <MoneyInput id={ids.amount} value={form.amount} onChange={(amount) => set({ amount })} />
      </Field>
      <Field label="Direction">
        <DirectionToggle
          id={ids.direction}
          value={form.direction}
          onChange={(direction) => set({ direction })}
          debt={debt}
        />
      </Field>
    </div>
  );
}
