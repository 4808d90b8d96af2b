import { useLayoutEffect, useRef, useState } from "react";

/** Pixels per second at which a cut-off label slides into view. */
const slideSpeed = 45;

function prefersReducedMotion(): boolean {
  return (
    typeof window.matchMedia === "function" &&
    window.matchMedia("(prefers-reduced-motion: reduce)").matches
  );
}

interface MarqueeLabelProps {
  text: string;
  /** The row is hovered or focused: slide the hidden part into view. */
  sliding: boolean;
}

/** A one-line label cut with an ellipsis that, while its row is pointed at, slides to its end. */
export function MarqueeLabel({ text, sliding }: MarqueeLabelProps) {
  const line = useRef<HTMLSpanElement>(null);
  const [hidden, setHidden] = useState(0);
  useLayoutEffect(() => {
    const node = line.current;
    // Measured at rest, where the line is as wide as its box and its overflow is the hidden part.
    setHidden(sliding && node && !prefersReducedMotion() ? node.scrollWidth - node.clientWidth : 0);
  }, [sliding]);
  const moving = hidden > 0;
  // One line element throughout: it is drawn unmoved first, so the change of its transform runs
  // as a transition instead of jumping to the end. At rest it carries the ellipsis itself (an
  // inline-block inside an ellipsis box would be cut mid-word); while moving it is as wide as the
  // text and the outer box clips it. The full name is always the hover title.
  return (
    <span className="block min-w-0 overflow-hidden whitespace-nowrap">
      <span
        ref={line}
        title={text}
        className={moving ? "block w-max" : "block truncate"}
        style={
          moving
            ? {
                transform: `translateX(-${hidden}px)`,
                transition: `transform ${Math.round((hidden / slideSpeed) * 1000)}ms linear`,
              }
            : { transform: "translateX(0px)" }
        }
      >
        {text}
      </span>
    </span>
  );
}
