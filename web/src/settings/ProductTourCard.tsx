// The profile's way back into the product tour.
import { MapIcon } from "lucide-react";
import { useId } from "react";
import { useStartTour } from "../tour/useStartTour";
import {
  settingsCardClass,
  settingsHeadingClass,
  settingsHintClass,
  settingsSecondaryButtonClass,
} from "./settingsClasses";

export function ProductTourCard() {
  const startTour = useStartTour();
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className={settingsCardClass}>
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 id={headingId} className={settingsHeadingClass}>
            Product tour
          </h2>
          <p className={`mt-1 ${settingsHintClass}`}>Take another look at what Talvik can do.</p>
        </div>
        <button type="button" onClick={startTour} className={settingsSecondaryButtonClass}>
          <MapIcon aria-hidden="true" size={15} />
          Show the tour again
        </button>
      </div>
    </section>
  );
}
