import { Eye, EyeOff } from "lucide-react";
import { type InputHTMLAttributes, useId, useState } from "react";

type PasswordInputProps = Omit<InputHTMLAttributes<HTMLInputElement>, "type"> & {
  label?: string;
  visible?: boolean;
  onToggle?: () => void;
};

/** A password field with a button that shows or hides what was typed. */
export function PasswordInput({
  className = "",
  label,
  visible,
  onToggle,
  id,
  disabled,
  ...inputProps
}: PasswordInputProps) {
  const [ownVisible, setOwnVisible] = useState(false);
  const fallbackId = useId();
  const inputId = id ?? fallbackId;
  const shown = visible ?? ownVisible;
  const name = label ?? "password";
  return (
    <div className="relative">
      <input
        {...inputProps}
        id={inputId}
        disabled={disabled}
        type={shown ? "text" : "password"}
        className={`${className} w-full pr-11`}
      />
      <button
        type="button"
        aria-label={`${shown ? "Hide" : "Show"} ${name}`}
        tabIndex={label ? undefined : -1}
        aria-controls={label ? inputId : undefined}
        disabled={disabled}
        onClick={() => (onToggle ? onToggle() : setOwnVisible((v) => !v))}
        className="absolute inset-y-0 right-0 flex w-11 items-center justify-center text-ink-muted hover:text-ink-primary disabled:opacity-40"
      >
        {shown ? <EyeOff aria-hidden="true" size={16} /> : <Eye aria-hidden="true" size={16} />}
      </button>
    </div>
  );
}
