// Follows the area a step highlights: looks it up at once and then on a short interval, because
// pages load their data (and demonstrations open dialogs) after the step has begun.
import { useEffect, useState } from "react";
import { anchorSelector, findTourTarget } from "./findTourTarget";
import { ANCHOR_MISS_LIMIT, ANCHOR_POLL_MS } from "./tourConstants";
import type { TourRect } from "./types";

export type TourAnchor = { rect: TourRect | null; settled: boolean };

type Located = TourAnchor & { anchor: string };

function rectOf(element: Element): TourRect {
  const { top, left, width, height } = element.getBoundingClientRect();
  return { top, left, width, height };
}

function sameRect(a: TourRect | null, b: TourRect | null): boolean {
  if (a === null || b === null) return a === b;
  return a.top === b.top && a.left === b.left && a.width === b.width && a.height === b.height;
}

export function useTourAnchor(anchor?: string): TourAnchor {
  const [located, setLocated] = useState<Located | null>(null);

  useEffect(() => {
    if (!anchor) return;
    let misses = 0;
    let foundBefore = false;
    let settled = false;
    let rect: TourRect | null = null;
    setLocated({ anchor, rect, settled });
    const look = () => {
      const target = findTourTarget(anchor);
      const nextRect = target ? rectOf(target) : null;
      let changed = false;
      if (target && !foundBefore) {
        // A dialog may be found while the page has no anchor: there is nothing to scroll to then.
        document
          .querySelector(anchorSelector(anchor))
          ?.scrollIntoView({ block: "center", behavior: "smooth" });
        changed ||= !settled;
        settled = true;
      } else if (!target) {
        misses += 1;
        if (misses > ANCHOR_MISS_LIMIT && !settled) {
          settled = true;
          changed = true;
        }
      }
      foundBefore = target !== null;
      if (!sameRect(rect, nextRect)) {
        rect = nextRect;
        changed = true;
      }
      if (changed) setLocated({ anchor, rect, settled });
    };
    look();
    const timer = setInterval(look, ANCHOR_POLL_MS);
    return () => clearInterval(timer);
  }, [anchor]);

  if (!anchor) return { rect: null, settled: true };
  // Until the lookup for this anchor has begun, nothing of the previous step's area counts.
  if (located?.anchor !== anchor) return { rect: null, settled: false };
  return { rect: located.rect, settled: located.settled };
}
