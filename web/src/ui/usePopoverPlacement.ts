import { useCallback, useState } from "react";

/** Where a popover opens against its anchor; `maxHeight` is undefined when unlimited. */
export interface PopoverPlacement {
  above: boolean;
  maxHeight: number | undefined;
}

/** Space kept between a popover and the window's edge. */
export const popoverMargin = 8;
/** A popover is never squeezed below this height, even if it then leaves the window. */
export const popoverMinHeight = 120;
export const listboxMaxHeight = 320;

const unplaced: PopoverPlacement = { above: false, maxHeight: undefined };

/**
 * Chooses the side with room for a popover of `height` whose anchor spans
 * `anchorTop`..`anchorBottom` in a window `windowHeight` high.
 */
export function placePopover(
  height: number,
  anchorTop: number,
  anchorBottom: number,
  windowHeight: number,
): PopoverPlacement {
  const roomBelow = windowHeight - anchorBottom - popoverMargin;
  const roomAbove = anchorTop - popoverMargin;
  const above = height > roomBelow && roomAbove > roomBelow;
  const room = above ? roomAbove : roomBelow;
  return { above, maxHeight: height > room ? Math.max(room, popoverMinHeight) : undefined };
}

/**
 * Places a popover positioned against its offset parent (the anchor's
 * wrapper). It measures once each time the popover element mounts, so a
 * popover that is rendered only while open is placed anew at every opening.
 */
export function usePopoverPlacement<T extends HTMLElement = HTMLElement>() {
  const [placement, setPlacement] = useState<PopoverPlacement>(unplaced);
  const ref = useCallback((node: T | null) => {
    if (!node) return;
    const parent = node.offsetParent;
    if (parent) {
      const anchor = parent.getBoundingClientRect();
      setPlacement(
        placePopover(
          node.getBoundingClientRect().height,
          anchor.top,
          anchor.bottom,
          window.innerHeight,
        ),
      );
    }
    // Measure the next opening unconstrained, not at the height this one was given.
    return () => setPlacement(unplaced);
  }, []);
  return { ref, above: placement.above, maxHeight: placement.maxHeight };
}
