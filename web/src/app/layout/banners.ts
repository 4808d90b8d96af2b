/** A rounded status line on the sunken surface, above the page. */
export const bannerClass =
  "mb-5 flex items-center gap-2 rounded-lg border border-border-hairline bg-surface-sunken px-3.5 py-2.5 text-body text-ink-secondary";
