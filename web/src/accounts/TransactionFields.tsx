import { useId } from "react";
import { compactInputClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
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
  const ids = { name: useId(), date: useId(), amount: useId(), direction: useId() };
  const set = (change: Partial<TransactionForm>) => onChange({ ...form, ...change });
  return (
    <div className="grid grid-cols-2 gap-2">
      <Field label="Name" htmlFor={ids.name}>
        <input
          id={ids.name}
          type="text"
          maxLength={120}
          autoComplete="off"
          value={form.name}
          onChange={(event) => set({ name: event.target.value })}
          className={compactInputClass}
        />
      </Field>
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
