// What the Tab key may reach inside an element, and where Tab goes next without leaving it.

const candidates = [
  "a[href]",
  "area[href]",
  "button",
  "input:not([type='hidden'])",
  "select",
  "textarea",
  "iframe",
  "summary",
  "[contenteditable]:not([contenteditable='false'])",
  "[tabindex]",
].join(",");

function shown(element: HTMLElement): boolean {
  // Browsers without the check (and the test DOM) count everything as shown.
  return typeof element.checkVisibility === "function"
    ? element.checkVisibility({ visibilityProperty: true })
    : true;
}

function reachable(element: HTMLElement): boolean {
  if (element.tabIndex < 0) return false;
  if ("disabled" in element && element.disabled === true) return false;
  if (element.closest("[inert]")) return false;
  return shown(element);
}

/** Tab stops inside `container`, in document order; of a radio group only its checked radio. */
export function tabStops(container: HTMLElement): HTMLElement[] {
  const all = [...container.querySelectorAll<HTMLElement>(candidates)].filter(reachable);
  return all.filter((element) => {
    if (!(element instanceof HTMLInputElement) || element.type !== "radio" || !element.name) {
      return true;
    }
    const group = all.filter(
      (other) =>
        other instanceof HTMLInputElement && other.type === "radio" && other.name === element.name,
    ) as HTMLInputElement[];
    const checked = group.find((radio) => radio.checked);
    return checked ? checked === element : group[0] === element;
  });
}

/**
 * The stop Tab (or Shift+Tab when `backward`) moves to from `active`, wrapping at the ends.
 * From an element that is no stop (the container itself, a field that took focus from a
 * script) it goes to the next stop after it in the document, or the last one before it.
 */
export function nextTabStop(
  stops: readonly HTMLElement[],
  active: Element | null,
  backward: boolean,
): HTMLElement | undefined {
  if (stops.length === 0) return undefined;
  const at = stops.findIndex((stop) => stop === active);
  if (at >= 0) return stops[(at + (backward ? -1 : 1) + stops.length) % stops.length];
  if (active) {
    // A descendant counts as following its ancestor, so from the container Tab enters it.
    const bit = backward ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING;
    const beyond = (stop: HTMLElement) => (active.compareDocumentPosition(stop) & bit) !== 0;
    const found = backward ? stops.findLast(beyond) : stops.find(beyond);
    if (found) return found;
  }
  return backward ? stops.at(-1) : stops[0];
}
