// Starts the tour for a member who has not finished it and switches the pages to the
// demonstration data while it runs. The pages sit under a key that changes with that mode, so
// each one loads its data afresh when the tour begins and again when it ends.
import { type ReactNode, useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { useNewest } from "../ui/useNewest";
import { fetchTourState } from "./api";
import { installDemoFetch, removeDemoFetch } from "./demoFetch";
import { TourOverlay } from "./TourOverlay";
import { TourStartContext } from "./tourStartContext";
import { useTour } from "./useTour";

export function TourProvider({ children }: { children: ReactNode }) {
  const tour = useTour();
  const { active, start: startTour } = tour;
  const [demo, setDemo] = useState(false);
  const navigate = useNavigate();

  const start = useCallback(() => {
    installDemoFetch();
    setDemo(true);
    startTour();
  }, [startTour]);

  // The answer starts the tour only while this provider is still there to show it.
  const asked = useNewest();
  useEffect(() => {
    void asked.run(
      () => fetchTourState(),
      ({ completed }) => {
        if (!completed) start();
      },
      () => {
        // no tour without an answer
      },
    );
  }, [start, asked]);

  // However the tour ended, the pages go back to the household's own data.
  useEffect(() => {
    if (active || !demo) return;
    removeDemoFetch();
    setDemo(false);
  }, [active, demo]);

  useEffect(() => removeDemoFetch, []);

  return (
    <TourStartContext value={start}>
      <div className="contents" key={demo ? "tour-demo" : "live"}>
        {children}
      </div>
      <TourOverlay tour={tour} onConnect={() => void navigate("/accounts")} />
    </TourStartContext>
  );
}
