// Used by the menus, the calendars, the transaction rows' pickers and the header's notification
// panel: a popover that is no modal closes on Escape while it is the topmost layer, and on a
// pointer press outside its area (the popover and the control that opens it).
import { useEffect, useRef } from "react";
import { useEscapeLayer } from "./useEscapeLayer";

interface PopoverLayer {
  /** The popover and its opener; a press inside leaves it open (the opener toggles it itself). */
  area: () => Element | null | undefined;
  onEscape: () => void;
  onPressOutside: () => void;
  active?: boolean;
}

export function usePopoverLayer({ area, onEscape, onPressOutside, active = true }: PopoverLayer) {
  useEscapeLayer(onEscape, active);
  const latest = useRef({ area, onPressOutside });
  latest.current = { area, onPressOutside };
  useEffect(() => {
    if (!active) return;
    const onPress = (event: PointerEvent) => {
      const inside = latest.current.area();
      if (event.target instanceof Node && !inside?.contains(event.target)) {
        latest.current.onPressOutside();
      }
    };
    document.addEventListener("pointerdown", onPress);
    return () => document.removeEventListener("pointerdown", onPress);
  }, [active]);
}
