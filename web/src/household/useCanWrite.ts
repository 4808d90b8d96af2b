import { useHousehold } from "./HouseholdProvider";
import { readOnlyModeFor } from "./household";

/**
 * False while the member may only view. Buttons whose disabled state React drives (it can
 * re-enable what the page-wide read-only guard disabled) take this into account themselves.
 */
export function useCanWrite(): boolean {
  return readOnlyModeFor(useHousehold().data) === null;
}
