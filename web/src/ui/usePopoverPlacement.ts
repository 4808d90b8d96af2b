import { useCallback, useState } from "react";

/** Where a popover opens against its anchor; `maxHeight` is undefined when unlimited. */
export interface PopoverPlacement {
  above: boolean;
  maxHeight: number | undefined;
}

/** The part of the window a popover can be seen in, as top and bottom on the screen. */
export interface VisibleSpan {
  top: number;
  bottom: number;
}

/** Space kept between a popover and the edge of what can be seen. */
export const popoverMargin = 8;
/** A popover is never squeezed below this height, even if it then leaves the window. */
export const popoverMinHeight = 120;
export const listboxMaxHeight = 320;

const unplaced: PopoverPlacement = { above: false, maxHeight: undefined };

/**
 * Chooses the side with room for a popover of `height` whose anchor spans
 * `anchorTop`..`anchorBottom`, inside the `visible` span of the window.
 */
export function placePopover(
  height: number,
  anchorTop: number,
  anchorBottom: number,
  visible: VisibleSpan,
): PopoverPlacement {
  const roomBelow = visible.bottom - anchorBottom - popoverMargin;
  const roomAbove = anchorTop - visible.top - popoverMargin;
  const above = height > roomBelow && roomAbove > roomBelow;
  const room = above ? roomAbove : roomBelow;
  return { above, maxHeight: height > room ? Math.max(room, popoverMinHeight) : undefined };
}

/**
 * The span of the window in which `node` can be seen: the window narrowed by every ancestor
 * that clips its content (the layout's scrolling column, which starts below the sticky
 * header, or a scrolling panel).
 */
export function visibleSpanOf(node: Element): VisibleSpan {
  let top = 0;
  let bottom = window.innerHeight;
  for (let parent = node.parentElement; parent; parent = parent.parentElement) {
    // The root's and the body's overflow is the window's own, already counted.
    if (parent === document.documentElement || parent === document.body) continue;
    if (getComputedStyle(parent).overflowY === "visible") continue;
    const inner = parent.getBoundingClientRect().top + parent.clientTop;
    top = Math.max(top, inner);
    bottom = Math.min(bottom, inner + parent.clientHeight);
  }
  return { top, bottom };
}

/**
 * Places a popover positioned against its offset parent (the anchor's wrapper). It measures
 * each time the popover element mounts, so a popover that is rendered only while open is
 * placed anew at every opening, and again while open whenever its content changes size (a
 * list that arrives after the popover opened).
 */
export function usePopoverPlacement<T extends HTMLElement = HTMLElement>() {
  const [placement, setPlacement] = useState<PopoverPlacement>(unplaced);
  const ref = useCallback((node: T | null) => {
    if (!node) return;
    const place = () => {
      const parent = node.offsetParent;
      if (!parent) return;
      const anchor = parent.getBoundingClientRect();
      // The whole content's height, also while a maximum height cuts the box short.
      const height = node.scrollHeight + node.offsetHeight - node.clientHeight;
      const next = placePopover(height, anchor.top, anchor.bottom, visibleSpanOf(node));
      setPlacement((current) =>
        current.above === next.above && current.maxHeight === next.maxHeight ? current : next,
      );
    };
    place();
    const resized = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(place);
    resized?.observe(node);
    const changed = new MutationObserver(place);
    changed.observe(node, { childList: true, subtree: true, characterData: true });
    return () => {
      resized?.disconnect();
      changed.disconnect();
      setPlacement(unplaced);
    };
  }, []);
  return { ref, above: placement.above, maxHeight: placement.maxHeight };
}
