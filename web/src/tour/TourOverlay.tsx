// The tour over the page: a dimmed backdrop with the step's area cut out, the explaining panel at
// the bottom and the fake cursor its demonstration moves. It covers the whole viewport, so the page
// under it takes no pointer input while the tour runs.
import { useEffect, useRef } from "react";
import { writable } from "../household/markers";
import { ghostButtonClass, primaryButtonClass } from "../ui/classes";
import { type DemoPlayer, playDemoScript } from "./playDemoScript";
import { CURSOR_MOVE_MS, DEMO_DELAY_MS, HIGHLIGHT_PADDING } from "./tourConstants";
import type { TourRect } from "./types";
import type { Tour } from "./useTour";
import { useTourAnchor } from "./useTourAnchor";

function Highlight({ rect }: { rect: TourRect | null }) {
  if (!rect) return <div className="fixed inset-0 bg-black/55" />;
  return (
    <div
      className="pointer-events-none fixed rounded-lg shadow-[0_0_0_9999px_rgba(0,0,0,0.55)] transition-all duration-300"
      style={{
        top: rect.top - HIGHLIGHT_PADDING,
        left: rect.left - HIGHLIGHT_PADDING,
        width: rect.width + 2 * HIGHLIGHT_PADDING,
        height: rect.height + 2 * HIGHLIGHT_PADDING,
      }}
    />
  );
}

export function TourOverlay({ tour, onConnect }: { tour: Tour; onConnect: () => void }) {
  const { active, step, index, count } = tour;
  const { rect, settled } = useTourAnchor(step?.anchor);
  const cursor = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const demo = step?.demo;
    const cursorElement = cursor.current;
    if (!active || !demo || !settled || !cursorElement) return;
    let player: DemoPlayer | null = null;
    const timer = setTimeout(() => {
      player = playDemoScript(demo, cursorElement);
    }, DEMO_DELAY_MS);
    // A step change, the tour's end or the overlay going away cuts the demonstration short.
    return () => {
      clearTimeout(timer);
      player?.cancel();
    };
  }, [active, step, settled]);

  if (!active || !step) return null;
  return (
    <div
      role="dialog"
      aria-label={step.title}
      data-tour-overlay="true"
      {...writable}
      className="fixed inset-0 z-50"
    >
      <Highlight rect={rect} />
      <div className="rise fixed inset-x-0 bottom-0 border-t border-border-subtle bg-surface-card shadow-[0_-8px_24px_rgba(0,0,0,0.18)]">
        <div aria-hidden="true" className="h-0.5 bg-border-subtle">
          <div
            className="h-full bg-accent transition-[width] duration-300 ease-out"
            style={{ width: `${((index + 1) / count) * 100}%` }}
          />
        </div>
        <div className="mx-auto flex max-w-4xl flex-wrap items-end gap-4 px-6 py-4">
          <div className="min-w-0 flex-1">
            <div className="flex items-baseline gap-2">
              <h2 className="text-lead font-semibold text-ink-primary">{step.title}</h2>
              <span className="text-caption text-ink-muted">{`${index + 1} of ${count}`}</span>
            </div>
            <p className="mt-1 text-ui text-ink-secondary">{step.body}</p>
          </div>
          <div className="ml-auto flex shrink-0 items-center gap-2">
            {step.finale ? (
              <>
                <button type="button" onClick={tour.next} className={ghostButtonClass}>
                  Done
                </button>
                <button
                  type="button"
                  onClick={() => {
                    tour.skip();
                    onConnect();
                  }}
                  className={primaryButtonClass}
                >
                  Connect your first account
                </button>
              </>
            ) : (
              <>
                <button type="button" onClick={tour.skip} className={ghostButtonClass}>
                  Skip tour
                </button>
                {/* Step 1 keeps Back's place empty, so "Skip tour" never slides under a
                    pointer that has just pressed Back. */}
                <button
                  type="button"
                  onClick={tour.back}
                  disabled={index === 0}
                  aria-hidden={index === 0 ? true : undefined}
                  className={`${ghostButtonClass} ${index === 0 ? "invisible" : ""}`}
                >
                  Back
                </button>
                <button type="button" onClick={tour.next} className={primaryButtonClass}>
                  Next
                </button>
              </>
            )}
          </div>
        </div>
      </div>
      <div
        ref={cursor}
        aria-hidden="true"
        className="group pointer-events-none fixed top-0 left-0 opacity-0"
        style={{
          transition: `transform ${CURSOR_MOVE_MS}ms cubic-bezier(0.4, 0, 0.2, 1), opacity 200ms`,
        }}
      >
        <div className="-mt-2 -ml-2 size-4 rounded-full border-2 border-white bg-accent shadow-lg transition-transform duration-150 group-data-pressed:scale-75" />
      </div>
    </div>
  );
}
