import type { ReactNode } from "react";
import { fieldLabelClass } from "./classes";

interface FieldProps {
  label: ReactNode;
  /** The control's id; without it the label is plain text. */
  htmlFor?: string;
  children: ReactNode;
}

/** A label above its control. */
export function Field({ label, htmlFor, children }: FieldProps) {
  return (
    <div className="flex flex-col gap-1.5">
      {htmlFor ? (
        <label htmlFor={htmlFor} className={fieldLabelClass}>
          {label}
        </label>
      ) : (
        <span className={fieldLabelClass}>{label}</span>
      )}
      {children}
    </div>
  );
}
