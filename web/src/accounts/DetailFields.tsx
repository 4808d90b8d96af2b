import { useId } from "react";
import { detailFields, type ManualKind } from "../domain/accounts";
import { compactInputClass } from "../ui/classes";
import { Field } from "../ui/Field";
import { type DetailInputs, detailFieldLabels, numericDetailFields } from "./manualFields";

interface DetailFieldsProps {
  kind: ManualKind;
  inputs: DetailInputs;
  onChange: (inputs: DetailInputs) => void;
}

/** The address of a property or the make and model of a vehicle. */
export function DetailFields({ kind, inputs, onChange }: DetailFieldsProps) {
  const baseId = useId();
  const keys = detailFields[kind];
  if (keys.length === 0) return null;
  return (
    <div className="grid grid-cols-2 gap-2">
      {keys.map((key) => (
        <Field key={key} label={detailFieldLabels[key]} htmlFor={`${baseId}-${key}`}>
          <input
            id={`${baseId}-${key}`}
            type="text"
            autoComplete="off"
            {...(numericDetailFields.has(key) ? { inputMode: "numeric" as const } : {})}
            value={inputs[key] ?? ""}
            onChange={(event) => onChange({ ...inputs, [key]: event.target.value })}
            className={compactInputClass}
          />
        </Field>
      ))}
    </div>
  );
}
