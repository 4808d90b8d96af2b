// The toasts after a bulk category change: what changed, then what was skipped.

/** "2 transactions updated", or null when nothing changed. */
export function updatedText(selected: number, skipped: number): string | null {
  const changed = selected - skipped;
  if (changed <= 0) return null;
  return `${changed} transaction${changed === 1 ? "" : "s"} updated`;
}

/** "Skipped 1 split transaction", or null when none was skipped. */
export function skippedText(skipped: number): string | null {
  if (skipped <= 0) return null;
  return `Skipped ${skipped} split transaction${skipped === 1 ? "" : "s"}`;
}
