// The attributes pages put on their controls so the read-only guard can find them.

/** On a control (or a wrapper of controls) that changes household data. */
export const writesMarker = "data-writes";

/** On an area that stays usable for a member who may only view (settings, the tour). */
export const writableMarker = "data-writable";

/** Spread onto an element: `<button {...writes}>`. */
export const writes = { [writesMarker]: "" } as const;
export const writable = { [writableMarker]: "" } as const;
