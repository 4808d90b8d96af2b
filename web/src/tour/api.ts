// The product tour's service calls: whether the member has finished it, and marking it finished.
// Both lie under /api/profile/, which the demonstration data always lets through.
import { isRecord } from "../api/answers";
import { apiRequest } from "../api/client";

export type TourState = { completed: boolean };

/** An answer without `completed` counts as not completed: the tour is shown. */
export function parseTourState(value: unknown): TourState {
  return { completed: isRecord(value) && value.completed === true };
}

export async function fetchTourState(): Promise<TourState> {
  return parseTourState(await apiRequest("/api/profile/tour"));
}

/** Records that the tour was finished or dismissed; a failure only means it shows again later. */
export async function completeTour(): Promise<void> {
  try {
    await apiRequest("/api/profile/tour/complete", { method: "POST" });
  } catch {
    // nothing to tell the member
  }
}
