// The look shared by the manual-account panel's rows.
export const rowIconButtonClass =
  "grid size-7 shrink-0 place-items-center rounded-md text-ink-muted transition-colors enabled:hover:bg-surface-sunken enabled:hover:text-ink-primary disabled:opacity-40";
