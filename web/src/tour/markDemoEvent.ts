// Keyboard events the tour sends carry a private mark, so its own Escape (which closes a menu or
// dialog its demonstration opened) is never taken for the member's Escape that ends the tour.

const demoMark = Symbol("tour-demo-event");

/** Marks an event as sent by the tour (a non-enumerable property the page never sees). */
export function markDemoEvent(event: KeyboardEvent): void {
  Object.defineProperty(event, demoMark, { value: true });
}

export function isDemoEvent(event: KeyboardEvent): boolean {
  return Object.hasOwn(event, demoMark);
}
