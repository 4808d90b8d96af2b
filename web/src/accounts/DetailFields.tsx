import { detailFields, hasDetailFields, type ManualKind } from "../domain/accounts";
import { TextField } from "../ui/TextField";
import { type DetailInputs, detailFieldLabels, numericDetailFields } from "./manualFields";

interface DetailFieldsProps {
  kind: ManualKind;
  inputs: DetailInputs;
  onChange: (inputs: DetailInputs) => void;
}

/** The address of a property or the make and model of a vehicle. */
export function DetailFields({ kind, inputs, onChange }: DetailFieldsProps) {
  if (!hasDetailFields(kind)) return null;
  return (
    <div className="grid grid-cols-2 gap-2">
      {detailFields[kind].map((key) => (
        <TextField
          key={key}
          label={detailFieldLabels[key]}
          {...(numericDetailFields.has(key) ? { inputMode: "numeric" as const } : {})}
          value={inputs[key] ?? ""}
          onChange={(value) => onChange({ ...inputs, [key]: value })}
        />
      ))}
    </div>
  );
}
