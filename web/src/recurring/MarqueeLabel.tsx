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
  // At rest the text sits straight in the ellipsis box: inside an inline-block it would be cut
  // mid-word with no ellipsis. The full name is always the hover title.
  if (!moving) {
    return (
      <span ref={box} title={text} className="block min-w-0 truncate">
        {text}
      </span>
    );
  }
  return (
    <span ref={box} title={text} className="block min-w-0 overflow-hidden whitespace-nowrap">
      <span
        className="inline-block"
        style={{
          transform: `translateX(-${hidden}px)`,
          transition: `transform ${Math.round((hidden / slideSpeed) * 1000)}ms linear`,
        }}
      >
        {text}
      </span>
    </span>
  );
}
