// Class tokens of the profile and household settings cards.
import { inputBaseClass, primaryButtonClass } from "../ui/classes";

export const settingsCardClass = "rounded-xl border border-border-hairline bg-surface-card p-6";

export const settingsHeadingClass = "text-sm font-semibold text-ink-primary";

export const settingsLabelClass = "text-body font-medium text-ink-primary";

export const settingsInputClass = `${inputBaseClass} h-11 w-full min-w-0 px-3 text-base md:text-sm disabled:opacity-60`;

export const settingsPrimaryButtonClass = `inline-flex min-h-9 items-center justify-center gap-2 ${primaryButtonClass}`;

export const settingsSecondaryButtonClass =
  "inline-flex min-h-9 items-center justify-center gap-2 rounded-md border border-border-subtle px-3 py-1.5 text-ui font-medium text-ink-secondary transition-colors duration-200 hover:text-ink-primary focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent disabled:opacity-40 enabled:active:opacity-80";

export const settingsHintClass = "text-body leading-relaxed text-ink-secondary";
