import { type HTMLAttributes, type Ref, useId } from "react";
import { compactInputClass } from "./classes";
import { Field } from "./Field";

interface TextFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  maxLength?: number;
  inputMode?: HTMLAttributes<HTMLInputElement>["inputMode"];
  placeholder?: string;
  inputRef?: Ref<HTMLInputElement>;
}

/** A labelled one-line text entry; the browser offers no past entries. */
export function TextField({ label, value, onChange, inputRef, ...input }: TextFieldProps) {
  const id = useId();
  return (
    <Field label={label} htmlFor={id}>
      <input
        id={id}
        ref={inputRef}
        type="text"
        autoComplete="off"
        {...input}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        className={compactInputClass}
      />
    </Field>
  );
}
