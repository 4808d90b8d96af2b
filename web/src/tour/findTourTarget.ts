// What a step highlights: an open dialog (one its demonstration opened) wins over the anchor.

/** The selector of the element that carries a step's anchor. */
export function anchorSelector(anchor: string): string {
  return `[data-tour="${anchor}"]`;
}

export function findTourTarget(anchor: string): Element | null {
  return (
    document.querySelector('[role="dialog"]:not([data-tour-overlay])') ??
    document.querySelector(anchorSelector(anchor))
  );
}
