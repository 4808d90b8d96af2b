// Which view of the payoff timeline the member last chose, kept across visits.

export type TimelineView = "lanes" | "balance";

export const timelineViewKey = "talvik.debts.timelineView";

/** "balance" only when stored so; anything else, or storage that cannot be read, is "lanes". */
export function readTimelineView(): TimelineView {
  try {
    return localStorage.getItem(timelineViewKey) === "balance" ? "balance" : "lanes";
  } catch {
    return "lanes";
  }
}

export function storeTimelineView(view: TimelineView): void {
  try {
    localStorage.setItem(timelineViewKey, view);
  } catch {
    // A full or blocked storage only loses the preference.
  }
}
