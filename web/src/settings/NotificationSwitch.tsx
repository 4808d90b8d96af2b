/** An on/off switch for one delivery channel. */
export function NotificationSwitch({
  on,
  label,
  disabled = false,
  onChange,
}: {
  on: boolean;
  label: string;
  disabled?: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      disabled={disabled}
      onClick={() => onChange(!on)}
      className={`relative inline-block h-[18px] w-[30px] shrink-0 rounded-full transition-colors duration-200 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent disabled:opacity-50 ${
        on ? "bg-accent" : "bg-border-subtle"
      }`}
    >
      <span
        aria-hidden="true"
        className={`absolute top-[2px] size-[14px] rounded-full bg-surface-card transition-[left] duration-200 ${
          on ? "left-[14px]" : "left-[2px]"
        }`}
      />
    </button>
  );
}
