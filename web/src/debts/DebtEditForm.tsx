import { useState } from "react";
import { debtKindLabels, debtKinds } from "../domain/accounts";
import type { Debt } from "../planning/types";
import { compactInputClass, fieldLabelClass } from "../ui/classes";
import { DateField } from "../ui/DateField";
import { DialogFooter } from "../ui/DialogFooter";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { Select } from "../ui/Select";
import { useRun } from "../ui/useRun";
import { saveDebtTerms } from "./api";
import { formFromDebt, type LiabilityForm, liabilityFromForm } from "./liability";

interface DebtEditFormProps {
  debt: Debt;
  onSaved: () => void;
  onCancel: () => void;
}

const kindOptions = debtKinds.map((kind) => ({ value: kind, label: debtKindLabels[kind] }));

/** The debt's terms as the household keeps them: kind, rate, minimum, dates, loan amount. */
export function DebtEditForm({ debt, onSaved, onCancel }: DebtEditFormProps) {
  const { run } = useRun();
  const [form, setForm] = useState<LiabilityForm>(() => formFromDebt(debt));
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const id = (field: string) => `debt-${debt.accountId}-${field}`;
  const set = (patch: Partial<LiabilityForm>) => setForm((current) => ({ ...current, ...patch }));

  const save = async () => {
    const result = liabilityFromForm(form);
    if (!result.ok) {
      setError(result.error);
      return;
    }
    setError(null);
    const saved = await run(() => saveDebtTerms(debt, result.liability), "Debt saved", {
      busy: setSaving,
    });
    if (saved.ok) onSaved();
  };

  return (
    <form
      aria-label={`Edit ${debt.name}`}
      className="flex flex-col gap-2.5"
      onSubmit={(event) => {
        event.preventDefault();
        void save();
      }}
    >
      <div className="flex flex-col gap-1.5">
        <span className={fieldLabelClass}>Debt kind</span>
        <Select
          label="Debt kind"
          value={form.kind}
          options={kindOptions}
          onChange={(kind) => set({ kind })}
        />
      </div>
      <Field label="APR" htmlFor={id("apr")}>
        <input
          id={id("apr")}
          type="text"
          inputMode="decimal"
          autoComplete="off"
          placeholder="6.25"
          value={form.apr}
          onChange={(event) => set({ apr: event.target.value })}
          className={compactInputClass}
        />
      </Field>
      <Field label="Minimum payment" htmlFor={id("minimum")}>
        <MoneyInput
          id={id("minimum")}
          value={form.minimum}
          onChange={(minimum) => set({ minimum })}
        />
      </Field>
      <Field label="Next due date" htmlFor={id("due")}>
        <DateField id={id("due")} value={form.nextDue} onChange={(nextDue) => set({ nextDue })} />
      </Field>
      <Field label="Original loan amount" htmlFor={id("loan")}>
        <MoneyInput id={id("loan")} value={form.loan} onChange={(loan) => set({ loan })} />
      </Field>
      <Field label="Expected payoff date" htmlFor={id("payoff")}>
        <DateField id={id("payoff")} value={form.payoff} onChange={(payoff) => set({ payoff })} />
      </Field>
      <p role="alert" className="min-h-4 text-meta text-negative">
        {error}
      </p>
      <DialogFooter onCancel={onCancel} cancelDisabled={saving} saveDisabled={saving} />
    </form>
  );
}
