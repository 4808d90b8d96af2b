import { type RefObject, useCallback, useState } from "react";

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
/** Space between a popover and its anchor (the "mt-1" and "mb-1" of the popovers). */
export const popoverGap = 4;
/** A popover is never squeezed below this height, even if it then leaves the window. */
export const popoverMinHeight = 120;
export const listboxMaxHeight = 320;

/** A placement with the room there is on the chosen side (undefined until measured). */
interface MeasuredPlacement extends PopoverPlacement {
  room: number | undefined;
}

const unplaced: MeasuredPlacement = { above: false, maxHeight: undefined, room: undefined };

function measuredPlacement(
  height: number,
  anchorTop: number,
  anchorBottom: number,
  visible: VisibleSpan,
): MeasuredPlacement {
  const roomBelow = visible.bottom - anchorBottom - popoverMargin;
  const roomAbove = anchorTop - visible.top - popoverMargin;
  const above = height > roomBelow && roomAbove > roomBelow;
  const room = above ? roomAbove : roomBelow;
  const maxHeight = height > room ? Math.max(room, popoverMinHeight) : undefined;
  return { above, maxHeight, room };
}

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
  const { above, maxHeight } = measuredPlacement(height, anchorTop, anchorBottom, visible);
  return { above, maxHeight };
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
 * Places a popover positioned against its offset parent (the anchor's
 * wrapper). It measures once each time the popover element mounts, so a
 * popover that is rendered only while open is placed anew at every opening.
 * `room` is the height there is on the chosen side, for a popover that grows
 * after it was placed.
 */
export function usePopoverPlacement<T extends HTMLElement = HTMLElement>() {
  const [placement, setPlacement] = useState<MeasuredPlacement>(unplaced);
  const ref = useCallback((node: T | null) => {
    if (!node) return;
    const parent = node.offsetParent;
    if (parent) {
      const anchor = parent.getBoundingClientRect();
      // The layout height: an opening animation's transform does not count.
      setPlacement(
        measuredPlacement(node.offsetHeight, anchor.top, anchor.bottom, visibleSpanOf(node)),
      );
    }
    // Measure the next opening unconstrained, not at the height this one was given.
    return () => setPlacement(unplaced);
  }, []);
  return { ref, above: placement.above, maxHeight: placement.maxHeight, room: placement.room };
}

/** A box on the screen, in CSS pixels. */
export interface ScreenBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** A placement with the popover's offsets from its containing block's top-left corner. */
export interface PinnedPlacement extends PopoverPlacement {
  left: number;
  top: number;
}

/**
 * Places a popover of `size` at its `anchor`, below it or above it as `placePopover` chooses,
 * starting at the anchor's left edge but moved left as far as needed to end inside its
 * containing block (`box`, which spans the column the popover must stay in), and never past
 * the box's left edge. The offsets are from `box`, so they hold however the anchor moves later.
 */
export function pinPopover(
  size: { width: number; height: number },
  anchor: ScreenBox,
  box: ScreenBox,
  visible: VisibleSpan,
): PinnedPlacement {
  const { above, maxHeight } = placePopover(size.height, anchor.top, anchor.bottom, visible);
  const shownHeight = Math.min(size.height, maxHeight ?? size.height);
  const top = above ? anchor.top - popoverGap - shownHeight : anchor.bottom + popoverGap;
  const left = Math.max(box.left, Math.min(anchor.left, box.right - size.width));
  return { above, maxHeight, left: left - box.left, top: top - box.top };
}

/**
 * Places a popover next to `anchor` once, when it opens (and again when the window is
 * resized), at fixed offsets from its containing block: a positioned element around the anchor
 * that does not move when the anchor does. A trigger whose label changes while its popover is
 * open then leaves the popover where the person is pressing. `pin` is null until measured.
 */
export function usePinnedPopover<T extends HTMLElement = HTMLElement>(
  anchor: RefObject<HTMLElement | null>,
) {
  const [pin, setPin] = useState<PinnedPlacement | null>(null);
  const ref = useCallback(
    (node: T | null) => {
      if (!node) return;
      const place = () => {
        const box = node.offsetParent;
        const target = anchor.current;
        if (!box || !target) return;
        const outer = box.getBoundingClientRect();
        const left = outer.left + box.clientLeft;
        const top = outer.top + box.clientTop;
        // Layout sizes, whole even when a height limit makes it scroll: an opening animation's
        // transform does not count.
        const height = node.scrollHeight + node.offsetHeight - node.clientHeight;
        setPin(
          pinPopover(
            { width: node.offsetWidth, height },
            target.getBoundingClientRect(),
            { left, top, right: left + box.clientWidth, bottom: top + box.clientHeight },
            visibleSpanOf(node),
          ),
        );
      };
      place();
      window.addEventListener("resize", place);
      return () => {
        window.removeEventListener("resize", place);
        setPin(null);
      };
    },
    [anchor],
  );
  return { ref, pin };
}
