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
  const box = useRef<HTMLSpanElement>(null);
  const [hidden, setHidden] = useState(0);
  useLayoutEffect(() => {
    const node = box.current;
    setHidden(sliding && node && !prefersReducedMotion() ? node.scrollWidth - node.clientWidth : 0);
  }, [sliding]);
  const moving = hidden > 0;
  return (
    <span
      ref={box}
      className={`block min-w-0 whitespace-nowrap ${moving ? "overflow-hidden" : "truncate"}`}
    >
      <span
        className="inline-block"
        style={
          moving
            ? {
                transform: `translateX(-${hidden}px)`,
                transition: `transform ${Math.round((hidden / slideSpeed) * 1000)}ms linear`,
              }
            : undefined
        }
      >
        {text}
      </span>
    </span>
  );
}
