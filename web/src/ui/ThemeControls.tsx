import { Moon, Sun } from "lucide-react";
import { useTheme } from "./theme";

/** The header's theme button: a sun while dark, a moon while light. */
export function ThemeToggleButton() {
  const { theme, toggle, label } = useTheme();
  const Icon = theme === "dark" ? Sun : Moon;
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      onClick={() => toggle()}
      className="flex size-9 shrink-0 items-center justify-center rounded-md text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary focus-visible:outline-2 focus-visible:outline-accent"
    >
      <Icon size={17} strokeWidth={1.8} aria-hidden="true" />
    </button>
  );
}

/** A pill switch whose knob sits right while the theme is dark. */
export function ThemeSwitch() {
  const { theme, toggle, label } = useTheme();
  const dark = theme === "dark";
  return (
    <button
      type="button"
      role="switch"
      aria-checked={dark}
      aria-label={label}
      title={label}
      onClick={() => toggle()}
      className="relative h-5 w-9 shrink-0 rounded-full bg-border-subtle focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent"
    >
      <span
        aria-hidden="true"
        className={`absolute top-0.5 left-0.5 size-4 rounded-full bg-accent transition-transform ${dark ? "translate-x-4" : ""}`}
      />
    </button>
  );
}
