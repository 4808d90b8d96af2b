import { compactInputClass } from "../ui/classes";
import { Field } from "../ui/Field";
import { PasswordInput } from "../ui/PasswordInput";
import type { Strength } from "./passwordStrength";
import { minPasswordLength, PasswordChecklist, StrengthMeter } from "./StrengthMeter";

/** The new-password field of sign-up and reset, with its strength meter and checklist. */
export function NewPasswordField({
  id,
  label,
  password,
  strength,
  onChange,
}: {
  id: string;
  label: string;
  password: string;
  strength: Strength | null;
  onChange: (password: string) => void;
}) {
  return (
    <Field label={label} htmlFor={id}>
      <PasswordInput
        id={id}
        className={compactInputClass}
        autoComplete="new-password"
        minLength={minPasswordLength}
        required
        value={password}
        onChange={(event) => onChange(event.target.value)}
      />
      <StrengthMeter strength={strength} />
      <PasswordChecklist password={password} strength={strength} />
    </Field>
  );
}
