import { type FormEvent, type InputHTMLAttributes, useId } from "react";
import { FormError } from "./FormError";
import {
  settingsCardClass,
  settingsHintClass,
  settingsInputClass,
  settingsLabelClass,
  settingsPrimaryButtonClass,
} from "./settingsClasses";

/** The card of a one-name form (display name, household name): field, "Save name", hint, error. */
export function NameFormCard({
  heading,
  label,
  hint,
  value,
  error,
  busy,
  changed,
  inputProps,
  onType,
  onSubmit,
}: {
  heading: string;
  label: string;
  hint: string;
  value: string;
  error: string | null;
  busy: boolean;
  changed: boolean;
  inputProps?: InputHTMLAttributes<HTMLInputElement>;
  onType: (value: string) => void;
  onSubmit: (event: FormEvent) => void;
}) {
  const headingId = useId();
  const inputId = useId();
  return (
    <section aria-labelledby={headingId} className={settingsCardClass}>
      <h2 id={headingId} className="sr-only">
        {heading}
      </h2>
      <form onSubmit={onSubmit} noValidate className="flex flex-col gap-2">
        <label htmlFor={inputId} className={settingsLabelClass}>
          {label}
        </label>
        <div className="flex gap-2">
          <input
            {...inputProps}
            id={inputId}
            value={value}
            aria-invalid={error ? true : undefined}
            onChange={(event) => onType(event.target.value)}
            className={settingsInputClass}
          />
          <button
            type="submit"
            disabled={busy || !changed}
            className={`${settingsPrimaryButtonClass} shrink-0`}
          >
            {busy ? "Saving…" : "Save name"}
          </button>
        </div>
        <p className={settingsHintClass}>{hint}</p>
        <FormError error={error} />
      </form>
    </section>
  );
}
