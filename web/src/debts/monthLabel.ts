// Month, rate and clear-month texts shared by the payoff views and the debts page.

import { shortMonthName } from "../domain/dates";
import type { PayoffLane } from "../planning/types";

/** "Mar 2027" for 2027-03. */
export function monthLabel(month: string): string {
  return `${shortMonthName(month)} ${month.slice(0, 4)}`;
}

/** What a lane's "Clears" column says. */
export function laneEndLabel(lane: Pick<PayoffLane, "reason" | "clearMonth">): string {
  if (lane.reason === "unknown_minimum") return "No minimum";
  if (lane.reason === "does_not_clear") return "Does not clear";
  return lane.clearMonth === null ? "—" : monthLabel(lane.clearMonth);
}

/** A plan's debt-free month; a missing one reads "Never" only once something was simulated. */
export function debtFreeLabel(month: string | null, simulated: boolean): string {
  if (month === null) return simulated ? "Never" : "—";
  return monthLabel(month);
}
