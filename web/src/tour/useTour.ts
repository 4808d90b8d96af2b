// The tour's place: which step is current, moving between steps, and keeping the page on the
// step's route while it lasts.
import { useCallback, useEffect, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { completeTour } from "./api";
import { isDemoEvent } from "./markDemoEvent";
import { tourSteps } from "./tourSteps";
import type { TourStep } from "./types";

export type Tour = {
  active: boolean;
  /** The current step's index, 0 while inactive. */
  index: number;
  count: number;
  step: TourStep | null;
  /** Begins at the first step, also while the tour runs. */
  start: () => void;
  next: () => void;
  back: () => void;
  /** Ends the tour; every ending marks it completed. */
  skip: () => void;
};

export function useTour(): Tour {
  const [index, setIndex] = useState<number | null>(null);
  const count = tourSteps.length;
  const step = index === null ? null : (tourSteps[index] ?? null);
  const { pathname } = useLocation();
  const navigate = useNavigate();

  const start = useCallback(() => setIndex(0), []);
  const skip = useCallback(() => {
    setIndex(null);
    void completeTour();
  }, []);
  const next = () => {
    if (index === null) return;
    if (index >= count - 1) skip();
    else setIndex(index + 1);
  };
  const back = () => setIndex((at) => (at === null ? null : Math.max(0, at - 1)));

  // Any navigation during the tour, the history's Back included, is sent back to the step.
  useEffect(() => {
    if (step && pathname !== step.route) void navigate(step.route);
  }, [step, pathname, navigate]);

  const active = index !== null;
  useEffect(() => {
    if (!active) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape" && !isDemoEvent(event)) skip();
    };
    // No escape layer: the member's Escape ends the tour whatever layer is on top, captured so a
    // list that stops the key cannot keep it, and nothing is stopped so that layer closes too.
    document.addEventListener("keydown", onKeyDown, true);
    return () => document.removeEventListener("keydown", onKeyDown, true);
  }, [active, skip]);

  return { active, index: index ?? 0, count, step, start, next, back, skip };
}
