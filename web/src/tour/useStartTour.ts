// The way pages outside the tour (the profile page's card) start it again.
import { useContext } from "react";
import { TourStartContext } from "./tourStartContext";

export function useStartTour(): () => void {
  return useContext(TourStartContext);
}
