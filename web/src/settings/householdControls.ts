// Who may do what on the household page, and whom ownership would go to.
import type { Household, HouseholdMember, HouseholdRole } from "../household/household";

/** The members the owner can hand ownership to: everyone else who is not an owner. */
export function transferCandidates(household: Household): HouseholdMember[] {
  return household.members.filter(
    (member) => member.userId !== household.viewerUserId && member.role !== "OWNER",
  );
}

/** The picked candidate, else the first. */
export function chosenCandidate(
  candidates: readonly HouseholdMember[],
  pickedId: string,
): HouseholdMember | null {
  return candidates.find((member) => member.userId === pickedId) ?? candidates[0] ?? null;
}

/** "Change" switches between view and edit access. */
export function toggledRole(role: HouseholdRole): HouseholdRole {
  return role === "VIEWER" ? "MEMBER" : "VIEWER";
}

/** A trimmed name that differs from the saved one can be saved. */
export function nameChanged(input: string, saved: string): boolean {
  return input.trim() !== saved;
}
