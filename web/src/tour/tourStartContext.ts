import { createContext } from "react";

/** The start function of the nearest tour provider; outside one it does nothing. */
export const TourStartContext = createContext<() => void>(() => {});
