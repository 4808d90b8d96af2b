// Shared class tokens: every page builds its buttons, inputs, labels and cards
// from these, so the look stays alike and follows the design tokens.

export const buttonBaseClass =
  "rounded-md px-3 py-1.5 text-ui font-medium duration-200 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent disabled:opacity-40 enabled:active:opacity-80";

export const primaryButtonClass = `${buttonBaseClass} bg-accent text-surface transition-opacity enabled:hover:opacity-90`;

export const dangerButtonClass = `${buttonBaseClass} bg-negative text-surface transition-opacity enabled:hover:opacity-90`;

export const ghostButtonClass = `${buttonBaseClass} text-ink-secondary transition-colors hover:text-ink-primary`;

export const secondaryButtonClass = `${buttonBaseClass} border border-border-subtle bg-surface-card text-ink-primary hover:bg-surface-sunken`;

export const linkClass =
  "underline underline-offset-2 transition-opacity hover:opacity-70 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent active:opacity-60";

export const inputBaseClass =
  "rounded-md border border-border-subtle bg-surface-card px-2.5 text-ink-primary placeholder:text-ink-muted focus:border-accent focus:outline-none";

export const inputClass = `${inputBaseClass} text-ui`;

/** The input class at 30 px high. */
export const compactInputClass = `${inputClass} h-7.5`;

export const monoLabelClass = "font-mono text-tag font-medium tracking-[0.1em] uppercase";

export const fieldLabelClass = `${monoLabelClass} text-ink-secondary`;

export const cardClass = "rounded-lg border border-border-subtle bg-surface-card p-3.5";
