// The product tour's timings and sizes.

/** Wait after moving the fake cursor to a target (its transform transition lasts as long). */
export const CURSOR_MOVE_MS = 600;

/** The cursor's press before and after a click. */
export const PRESS_MS = 160;

/** Wait after each typed character. */
export const TYPE_CHAR_MS = 90;

/** Interval of the anchor lookup. */
export const ANCHOR_POLL_MS = 200;

/** A step counts as settled once its anchor was missed more than this many times. */
export const ANCHOR_MISS_LIMIT = 8;

/** Delay between a settled anchor and the start of the step's demonstration. */
export const DEMO_DELAY_MS = 500;

/** Pixels added on every side of the highlighted area. */
export const HIGHLIGHT_PADDING = 6;
