// The kit's one "close on Escape or a press outside" helper: the menus, the calendars, the
// transaction rows' pickers, the header's notification panel and the add-budget picker. One
// Escape closes only the newest open layer (a dialog opened over a popover closes first).
import { type RefObject, useEffect, useRef } from "react";
import { useEscapeLayer } from "./useEscapeLayer";

/** What closed the layer: Escape (the focus may go back to the opener) or a press outside. */
export type DismissedBy = "escape" | "press";

/**
 * While `open`, Escape anywhere (when this is the topmost layer) or a mouse press outside the
 * element of the returned reference calls `close`. A press inside leaves it open: the wrapper
 * holds the control that opens it, which toggles it itself.
 */
export function useDismiss<T extends HTMLElement = HTMLDivElement>(
  open: boolean,
  close: (by: DismissedBy) => void,
): RefObject<T | null> {
  const wrapper = useRef<T | null>(null);
  const latest = useRef(close);
  latest.current = close;
  useEscapeLayer(() => latest.current("escape"), open);
  useEffect(() => {
    if (!open) return;
    const onPress = (event: PointerEvent) => {
      if (event.target instanceof Node && !wrapper.current?.contains(event.target)) {
        latest.current("press");
      }
    };
    document.addEventListener("pointerdown", onPress);
    return () => document.removeEventListener("pointerdown", onPress);
  }, [open]);
  return wrapper;
}
